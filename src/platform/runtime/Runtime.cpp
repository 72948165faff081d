/*
 * Turns what the host reports into events for the app's listeners. The idle timer and
 * `_userIsIdle` work together, so that USER_PRESENT is sent only after a USER_IDLE, and once for
 * each.
 */
#include "platform/runtime/Runtime.h"

#include "platform/events/EventLoop.h"

namespace tessary {

QString Runtime::appVersion() {
    return TESSARY_VERSION;
}

void Runtime::setIdleThreshold(Duration threshold) {
    _idleThreshold = threshold;
    _idleTimer.startOnce(threshold);
}

ExtensionContext* Runtime::extensionContext(const QString& identifier) const {
    const auto found = _extensions.find(identifier);
    return found == _extensions.end() ? nullptr : found->second;
}

void Runtime::registerExtension(const QString& identifier, ExtensionContext& extension) {
    _extensions[identifier] = &extension;
}

void Runtime::activate() {
    setActive(true);
}

void Runtime::deactivate() {
    setActive(false);
}

bool Runtime::exit() {
    // Listeners can cancel even a const request, because `cancelled` is mutable.
    const Cancelable request;
    runGuarded([&] { dispatchEvent(EXITING, request); });
    return !request.cancelled;
}

void Runtime::noteUserInput() {
    if (_idleThreshold)
        _idleTimer.startOnce(*_idleThreshold);
    if (std::exchange(_userIsIdle, false))
        dispatchEvent(USER_PRESENT);
}

void Runtime::setActive(bool active) {
    // A repeated state dispatches nothing. As `_active` starts out true, an `activate` before the
    // first `deactivate` is silent.
    if (std::exchange(_active, active) != active)
        runGuarded([&] { dispatchEvent(active ? ACTIVATE : DEACTIVATE); });
}

void Runtime::userWentIdle() {
    _userIsIdle = true;
    dispatchEvent(USER_IDLE);
}

} // namespace tessary
