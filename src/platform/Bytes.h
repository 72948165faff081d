// The byte sequences that protocols, transports and stores pass around.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessary {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

} // namespace tessary
