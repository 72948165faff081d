// Counts what the app's JACK process callbacks do that a real-time thread must not: call the allocator or
// take a lock. Every process callback of the app's own clients is wrapped on its way to JACK.
#pragma once

namespace tessary::test {

struct ProcessCallbackCounts {
    int runs = 0;
    int allocatorCalls = 0;
    int locks = 0;
};

// Those since the last call.
ProcessCallbackCounts takeProcessCallbackCounts();

} // namespace tessary::test
