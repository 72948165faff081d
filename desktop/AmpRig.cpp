/*
 * Turns the text that names an amp into a choice, sets up the transports for that choice, and
 * registers a native link over them with the runtime. The rig owns the real transports and gives
 * the link plain pointers; otherwise the link's one transport is the rig's own room.
 */
#include "desktop/AmpRig.h"

#include "native/SystemAudioRoutes.h"
#include "native/amplink/TcpTransport.h"
#include "native/amplink/bluetooth/BluetoothTransport.h"
#include "native/amplink/bluetooth/SystemRadio.h"
#include "native/amplink/usb/UsbTransport.h"
#include "platform/runtime/Runtime.h"

#include <QRegularExpression>

namespace tessary {

std::optional<AmpChoice> AmpChoice::parse(const QString& text) {
    if (text == "simulated")
        return AmpChoice{Kind::Simulated};
    if (text == "hardware")
        return AmpChoice{Kind::Hardware};
    if (text == "none")
        return AmpChoice{Kind::None};

    // An IPv6 address may stand in brackets.
    const auto tcp = QRegularExpression(R"(^tcp:\[?([^\[\]\s]+)\]?:([0-9]+)\z)").match(text);
    // toUShort gives 0 for no match, a port above 65535 and a port of 0 alike, so one test rejects
    // them all. "tcp:[::1]:5000" yields host ::1 and port 5000.
    const quint16 port = tcp.captured(2).toUShort();
    if (port == 0)
        return std::nullopt;
    return AmpChoice{Kind::Tcp, tcp.captured(1), port};
}

AmpRig::AmpRig(Runtime& runtime, HostKind host, const AmpChoice& choice)
    : _transports(setUp(choice)),
      _link(host == HostKind::Android ? NativeAmpLink::Dialect::Android : NativeAmpLink::Dialect::IOS,
            _transports, audioRoutes()) {
    runtime.registerExtension(NativeAmpLink::EXTENSION_ID, _link);
}

std::vector<AmpTransport*> AmpRig::setUp(const AmpChoice& choice) {
    switch (choice.kind) {
    case AmpChoice::Kind::Simulated:
        _simulatedAmp = &_room.addAmp();
        break;
    case AmpChoice::Kind::Hardware:
        _realRoutes = std::make_unique<SystemAudioRoutes>();
        return {own(std::make_unique<UsbTransport>()),
                own(std::make_unique<BluetoothTransport>(makeSystemRadio()))};
    case AmpChoice::Kind::Tcp:
        // On iOS the app only connects to an amp that the phone plays through.
        _room.addAudioOutput(TcpTransport::AMP_NAME);
        return {own(std::make_unique<TcpTransport>(choice.host, choice.port))};
    case AmpChoice::Kind::None:
        // The room is still the transport, with no amp added to it.
        break;
    }
    return {&_room};
}

// The vector may move its unique_ptrs as it grows, but not the transports, so the returned pointer
// stays good while the rig holds it.
AmpTransport* AmpRig::own(std::unique_ptr<AmpTransport> transport) {
    return _realTransports.emplace_back(std::move(transport)).get();
}

} // namespace tessary
