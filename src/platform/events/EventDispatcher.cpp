/*
 * Keeps listeners in one list and delivers each event from a copy of the matching ones. The shared
 * `removed` flag tells a delivery under way to skip listeners dropped since the copy was made.
 */
#include "platform/events/EventDispatcher.h"

#include <QVarLengthArray>

namespace tessary {

EventDispatcher::~EventDispatcher() {
    for (const auto& listener : _listeners)
        listener->removed = true;
}

void EventDispatcher::add(Listener listener) {
    // A listener whose owner is gone does nothing when called, and is swept out here.
    std::erase_if(_listeners, [](const auto& old) { return !old->call; });
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::remove(const void* type, const Owner* owner) {
    std::erase_if(_listeners, [&](const auto& listener) {
        listener->removed = listener->owner == owner && (!type || listener->type == type);
        return listener->removed;
    });
}

bool EventDispatcher::deliver(const void* type, const void* data) {
    // The listeners may change the list, so they run from a copy.
    QVarLengthArray<std::shared_ptr<Listener>, 8> due;
    for (const auto& listener : _listeners) {
        if (listener->type == type)
            due.push_back(listener);
    }

    // Taken beforehand, because a listener may destroy this dispatcher; after the loop only locals
    // are touched.
    const Lifetime self = lifetime();
    for (const auto& listener : due) {
        if (!listener->removed)
            listener->call(data);
    }
    return !self.expired();
}

} // namespace tessary
