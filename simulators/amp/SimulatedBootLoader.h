// The simulated amp's boot loader, which takes firmware images page by page.
#pragma once

#include "platform/Bytes.h"

#include <map>
#include <optional>

namespace tessary {

class SimulatedBootLoader {
public:
    static constexpr int MCU = 1;
    static constexpr int DSP = 33;
    static constexpr int BLUETOOTH = 49;

    // The most image bytes that it asks for, and takes, in one page.
    int pageSize = 118;

    // The last image that arrived whole for that processor, or nothing.
    Bytes image(int destination) const;

    // Takes what follows the command byte of an update request. Returns the reply from its command byte on.
    Bytes beginUpdate(ByteSpan request);
    // Takes what lies between F0 24 and F7. Only the last page of an image, or a bad one, gets a reply.
    std::optional<Bytes> takePage(ByteSpan page);
    void abandonUpdate() { _update.reset(); }

private:
    struct Update {
        std::uint8_t destination;
        std::size_t size;
        Bytes received;
    };

    std::optional<Update> _update;
    std::map<int, Bytes> _images;
};

} // namespace tessary
