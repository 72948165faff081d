/*
 * Scans for USB ports again and again and compares the ports of one scan with those of the scan
 * before. The constructor starts the first scan, and `compare` then reports a newcomer, gives up
 * at the deadline or sets the timer for another look.
 */
#include "native/amplink/BootLoaderWatch.h"

#include <algorithm>

namespace tessary {
namespace {

constexpr Duration LOOK_INTERVAL = 100ms;
constexpr Duration PATIENCE = 30s;

} // namespace

bool BootLoaderWatch::isBootLoaderRequest(ByteSpan message) {
    constexpr std::array<std::uint8_t, 4> start{0xF0, 0x00, 0x21, 0x15};
    // The size is tested first because `first(4)` and index 7 need that many bytes. The bytes at 4
    // to 6 and at 8 may have any value.
    return message.size() == 9 && std::ranges::equal(message.first(4), start) && message[7] == 0x02;
}

BootLoaderWatch::BootLoaderWatch(std::vector<AmpTransport*> transports, Callback<const AmpInReach&> appeared)
    : _transports(std::move(transports)), _appeared(std::move(appeared)), _deadline(Clock::now() + PATIENCE) {
    std::erase_if(_transports, [](const AmpTransport* transport) { return !transport->findsUsbAmps(); });
    look();
}

void BootLoaderWatch::look() {
    scanAll(_transports, this, std::bind_front(&BootLoaderWatch::compare, this));
}

void BootLoaderWatch::compare(std::vector<AmpInReach> ports) {
    // The first scan has nothing to compare with and only sets the baseline. Because just the
    // latest list is kept, a port that vanishes and returns is new: after A and B, then A alone,
    // then A and B, the newcomer is B.
    const auto newcomer = std::ranges::find_if(ports, [this](const AmpInReach& port) {
        return port.bus == AmpBus::Usb && _lastSeen &&
               std::ranges::find(*_lastSeen, port.uid, &AmpInReach::uid) == _lastSeen->end();
    });
    if (newcomer != ports.end()) {
        _appeared(*newcomer);
    } else if (Clock::now() < _deadline) {
        _lastSeen = std::move(ports);
        _timer.startOnce(LOOK_INTERVAL);
    }
}

} // namespace tessary
