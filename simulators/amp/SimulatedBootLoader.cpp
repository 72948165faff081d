#include "simulators/amp/SimulatedBootLoader.h"

#include <algorithm>

namespace tessary {
namespace {

constexpr std::uint8_t UPDATE_REPLY = 0x21;
constexpr std::uint8_t DATA_REPLY = 0x26;
constexpr std::uint8_t ALL_DATA_ARRIVED = 0x20;
constexpr std::uint8_t BAD_DATA = 0x21;

enum Status : std::uint8_t {
    Invalid,
    Ready,
    BadDestination,
    BadProtocol,
    BadConfirmation,
    BadChecksum,
    BadSize
};

std::size_t imageSize(ByteSpan request) {
    return request[4] << 14 | request[5] << 7 | request[6];
}

// It only speaks MIDI, with no confirmation of pages and no checksum.
Status judge(ByteSpan request) {
    using Loader = SimulatedBootLoader;
    if (request.size() != 7)
        return Invalid;
    if (request[0] != Loader::MCU && request[0] != Loader::DSP && request[0] != Loader::BLUETOOTH)
        return BadDestination;
    if (request[1] != 1)
        return BadProtocol;
    if (request[2] != 1)
        return BadConfirmation;
    if (request[3] != 1)
        return BadChecksum;
    return imageSize(request) > 0 ? Ready : BadSize;
}

// Each group of up to seven bytes follows a byte that holds their top bits.
Bytes unpack(ByteSpan packed) {
    Bytes bytes;
    for (std::size_t at = 0; at < packed.size(); ++at) {
        if (const std::size_t place = at % 8; place > 0)
            bytes.push_back(packed[at] | (packed[at - place] << place & 0x80));
    }
    return bytes;
}

} // namespace

Bytes SimulatedBootLoader::image(int destination) const {
    return _images.contains(destination) ? _images.at(destination) : Bytes();
}

Bytes SimulatedBootLoader::beginUpdate(ByteSpan request) {
    _update.reset();
    if (const Status status = judge(request); status != Ready)
        return {UPDATE_REPLY, status};
    _update = Update{request[0], imageSize(request)};
    return {UPDATE_REPLY, Ready, static_cast<std::uint8_t>(pageSize / 128),
            static_cast<std::uint8_t>(pageSize % 128)};
}

std::optional<Bytes> SimulatedBootLoader::takePage(ByteSpan page) {
    if (!_update || page.empty())
        return std::nullopt;

    const Bytes bytes = unpack(page.subspan(1));
    const bool sound = bytes.size() == page[0] && page[0] <= pageSize &&
                       std::ranges::all_of(page, [](std::uint8_t byte) { return byte < 0x80; });
    _update->received.insert(_update->received.end(), bytes.begin(), bytes.end());
    if (sound && _update->received.size() < _update->size)
        return std::nullopt;

    const bool whole = sound && _update->received.size() == _update->size;
    const std::uint8_t destination = _update->destination;
    if (whole)
        _images[destination] = std::move(_update->received);
    _update.reset();
    return Bytes{DATA_REPLY, destination, whole ? ALL_DATA_ARRIVED : BAD_DATA};
}

} // namespace tessary
