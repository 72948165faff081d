// Stand-ins for the small roles that the lower layers ask for.
#pragma once

#include "core/objects/Log.h"
#include "core/objects/Parameter.h"
#include "platform/runtime/AlertPresenter.h"
#include "platform/secrets/Keychain.h"
#include "platform/secrets/SecretStore.h"

#include <QHash>

namespace tessary::test {

struct MemorySecretStore : SecretStore {
    QByteArray getItem(const QString& key) override { return items.value(key); }
    void setItem(const QString& key, const QByteArray& value) override { items[key] = value; }
    void removeItem(const QString& key) override { items.remove(key); }

    QHash<QString, QByteArray> items;
};

// As on a machine without one: the encrypted store keeps its key in a file beside it.
struct NoKeychain : Keychain {
    Answer readKey() override { return {State::Missing}; }
    bool writeKey(const QByteArray&) override { return false; }
};

struct RecordedAlerts : AlertPresenter {
    void showAlert(AlertContents contents) override { open.push_back(std::move(contents)); }

    // Each open alert as "title: message".
    QStringList texts() const;
    // Presses a button of the newest alert, which closes it.
    void press(const QString& label);

    std::vector<AlertContents> open;
};

struct RecordedLog : LogSink {
    void addLog(const QString& level, const QString& message, const QString& data) override {
        entries.push_back({level, message, data});
    }

    // Each entry as "level: message".
    QStringList texts() const;

    std::vector<Log> entries;
};

struct FakeActivePatch : ActivePatchSource {
    std::shared_ptr<Patch> activePatch() const override { return patch; }

    std::shared_ptr<Patch> patch;
};

} // namespace tessary::test
