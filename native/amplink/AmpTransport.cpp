/*
 * Posts what a channel reports as events, so no listener runs inside the reporting call. `_closed`
 * is set when the close is reported, not when it is dispatched, so later reports are dropped while
 * events posted earlier still go out.
 */
#include "native/amplink/AmpTransport.h"

#include "platform/events/EventLoop.h"

#include <utility>

namespace tessary {

void AmpChannel::reportOpened() {
    if (!_closed)
        post({this, [this] { dispatchEvent(OPENED); }});
}

void AmpChannel::reportReceived(Bytes bytes) {
    if (!_closed)
        post({this, [this, bytes = std::move(bytes)] { dispatchEvent(RECEIVED, bytes); }});
}

void AmpChannel::reportClosed() {
    if (!std::exchange(_closed, true))
        post({this, [this] { dispatchEvent(CLOSED); }});
}

} // namespace tessary
