// Applies to the active preset what the guitarist does on the amp's own front panel.
#pragma once

#include "core/objects/Patch.h"
#include "platform/time/Clock.h"

namespace tessary {

struct HubParts;

// The amp may send the halves of the delay time in either order, so the first one waits here for its partner.
class DelayTimePair {
public:
    enum class Half { High, Low };

    std::optional<int> add(Half half, int bits, TimePoint now);

private:
    struct Waiting {
        Half half;
        int bits;
        TimePoint since;
    };

    std::optional<Waiting> _waiting;
};

class AmpControls {
public:
    explicit AmpControls(HubParts& hub) : _hub(hub) {}

    void updateDeviceParameter(int code, int value);

private:
    void apply(Patch& patch, int code, int value);
    void setPower(Patch& patch, const Stage& stage, int value);
    void setModel(Patch& patch, const Stage& stage, int position);
    void setMainDial(const Patch& patch, int code, int value);
    void processExtendedParamByte(const Patch& patch, DelayTimePair::Half half, int bits);
    void updateParameterObjectWorker(const Patch& patch, const Stage& stage, std::size_t place, int value);

    HubParts& _hub;
    DelayTimePair _extendedParamChange;
};

} // namespace tessary
