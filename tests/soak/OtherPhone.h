// The guitarist's second phone, which opens the account and changes its presets.
#pragma once

#include "platform/http/HttpClient.h"
#include "platform/time/VirtualClock.h"
#include "services/TessaryService/Models/PatchVM.h"

namespace tessary::test {

class OtherPhone {
public:
    static constexpr QLatin1String EMAIL{"ada@example.org"};
    static constexpr QLatin1String PASSWORD{"open chord"};

    OtherPhone(VirtualClock& clock, QString serviceAddress);

    const QByteArray& token() const { return _token; }

    // The preset as this phone would upload it, with that name and in that slot.
    static PatchVM copyOf(const Patch& patch, int slot, const QString& name);
    // Catches up first, so that the service takes them all.
    void saves(const std::vector<PatchVM>& presets);

private:
    QByteArray request(HttpMethod method, const QString& path, const QByteArray& body = {});

    VirtualClock& _clock;
    QString _serviceAddress;
    HttpClient _http;
    QByteArray _token;
};

} // namespace tessary::test
