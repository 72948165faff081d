// Colours as 24-bit numbers, 0xRRGGBB.
#pragma once

#include <cstdint>

namespace tessary {

using Colour = std::uint32_t;

inline constexpr Colour BLACK = 0x000000;
inline constexpr Colour WHITE = 0xFFFFFF;

// The colour that lies `progress` (0 to 1) of the way, channel by channel, with fractions cut off.
constexpr Colour blend(Colour from, Colour to, double progress) {
    Colour result = 0;
    for (const int shift : {16, 8, 0}) {
        const double start = (from >> shift) & 0xFF;
        const double end = (to >> shift) & 0xFF;
        result |= static_cast<Colour>(start + (end - start) * progress) << shift;
    }
    return result;
}

constexpr Colour darken(Colour colour, double brightness) {
    return blend(BLACK, colour, brightness);
}

} // namespace tessary
