// Measures the time between two taps.
#pragma once

#include "platform/time/Clock.h"

namespace tessary {

class TapTempo {
public:
    static constexpr std::chrono::milliseconds MAX_TAP_FREQ_MS = 4000ms;

    // The time since the previous tap. It is 0 for the first, and for one that comes too late to count.
    std::chrono::milliseconds tap() {
        const TimePoint now = Clock::now();
        const Duration interval = now - std::exchange(_previousTap, now).value_or(now);
        return interval > MAX_TAP_FREQ_MS ? 0ms : std::chrono::floor<std::chrono::milliseconds>(interval);
    }

private:
    std::optional<TimePoint> _previousTap;
};

} // namespace tessary
