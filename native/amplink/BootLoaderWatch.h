// Waits for the USB port on which an amp comes back after it was told to restart into its boot loader.
#pragma once

#include "native/amplink/AmpScan.h"
#include "platform/time/Timer.h"

namespace tessary {

// The boot loader's port may have any name, so it is known only by appearing. The watch ends when one has
// appeared, or when none has for half a minute.
class BootLoaderWatch : public Owner {
public:
    static bool isBootLoaderRequest(ByteSpan message);

    BootLoaderWatch(std::vector<AmpTransport*> transports, Callback<const AmpInReach&> appeared);

private:
    void look();
    void compare(std::vector<AmpInReach> ports);

    std::vector<AmpTransport*> _transports;
    Callback<const AmpInReach&> _appeared;
    std::optional<std::vector<AmpInReach>> _lastSeen;
    TimePoint _deadline;
    Timer _timer{this, &BootLoaderWatch::look};
};

} // namespace tessary
