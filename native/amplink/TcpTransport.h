// An amp behind a socket that carries plain MIDI bytes both ways.
#pragma once

#include "native/amplink/AmpTransport.h"

namespace tessary {

// A scan always lists the one amp, as if on USB. Only connecting finds out whether anything listens.
class TcpTransport final : public AmpTransport {
public:
    static constexpr QLatin1String AMP_NAME{"ZARN"};

    TcpTransport(QString host, quint16 port) : _host(std::move(host)), _port(port) {}

    void scan(Callback<std::vector<FoundAmp>> done) override;
    std::unique_ptr<AmpChannel> open(const FoundAmp&, const BluetoothProfile&) override;

private:
    QString _host;
    quint16 _port;
};

} // namespace tessary
