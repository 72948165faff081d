// One account's presets on the simulated service, as one installation of the app sees them.
#pragma once

#include "simulators/service/FactoryData.h"
#include "simulators/service/ServiceDatabase.h"

#include <QJsonArray>

namespace tessary {

// A preset that a phone has saved never carries the version that it was based on. So the service remembers
// which version of each slot the installation has confirmed, and finds conflicts by that.
class CloudLibrary {
public:
    CloudLibrary(ServiceDatabase& database, int account, QByteArray appId)
        : _database(database), _account(account), _appId(std::move(appId)) {}

    // 0 for no sync, 1 for an edits sync, 2 for a full one.
    int syncRequired();
    // A verdict for each uploaded preset, and then the newer versions of the other slots.
    QJsonArray upload(const QJsonArray& presets, const FactoryData& factory);
    // The installation has stored everything that it was sent.
    void confirm();
    void replaceWith(const std::vector<QJsonObject>& presets);

private:
    struct Slot {
        int number = 0;
        // Empty while the slot is.
        QByteArray version;
        QJsonObject preset;
        QByteArray offered;
        QByteArray confirmed;
        // In a conflict that the user has yet to settle.
        bool disputed = false;
    };

    Slot readSlot(int number);
    void store(Slot& slot, const QJsonObject& preset);
    QJsonObject judge(const QJsonObject& preset);
    QJsonObject answer(const Slot& slot, const char* verdict, int conflictStatus);

    ServiceDatabase& _database;
    int _account;
    QByteArray _appId;
};

} // namespace tessary
