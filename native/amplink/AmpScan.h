// One scan over several transports, one after the other.
#pragma once

#include "native/amplink/AmpTransport.h"

namespace tessary {

// An amp, and the transport that leads to it.
struct AmpInReach : FoundAmp {
    AmpTransport* transport = nullptr;
};

// Answers later, when the last transport has, with the amps in the order of the transports.
void scanAll(const std::vector<AmpTransport*>& transports, const Owner* owner,
             std::function<void(std::vector<AmpInReach>)> done);

} // namespace tessary
