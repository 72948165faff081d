// The native amp link together with whatever it talks to, as the `--amp` option chooses.
#pragma once

#include "desktop/Phone.h"
#include "native/amplink/NativeAmpLink.h"
#include "simulators/amp/SimulatedRoom.h"

namespace tessary {

class Runtime;

struct AmpChoice {
    enum class Kind { Simulated, Hardware, Tcp, None };

    // Reads "simulated", "hardware", "tcp:HOST:PORT" or "none". Nothing for any other text.
    static std::optional<AmpChoice> parse(const QString& text);

    Kind kind = Kind::Simulated;
    QString host;
    quint16 port = 0;
};

// Registers the link with the runtime. Make it before the app, and destroy it after.
class AmpRig {
public:
    AmpRig(Runtime& runtime, HostKind host, const AmpChoice& choice = {});

    NativeAmpLink& link() { return _link; }
    AudioRoutes& audioRoutes() { return _realRoutes ? *_realRoutes : _room; }
    // Null unless the choice is `Simulated`.
    SimulatedAmp* simulatedAmp() { return _simulatedAmp; }
    // Where more simulated amps can be put. With `None` it starts empty.
    SimulatedRoom& room() { return _room; }

private:
    std::vector<AmpTransport*> setUp(const AmpChoice& choice);
    AmpTransport* own(std::unique_ptr<AmpTransport> transport);

    SimulatedRoom _room;
    SimulatedAmp* _simulatedAmp = nullptr;
    std::vector<std::unique_ptr<AmpTransport>> _realTransports;
    std::unique_ptr<AudioRoutes> _realRoutes;
    std::vector<AmpTransport*> _transports;
    NativeAmpLink _link;
};

} // namespace tessary
