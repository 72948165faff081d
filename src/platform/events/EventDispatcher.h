// Events with a text for a name and a type for their data, and the objects that dispatch them.
#pragma once

#include "platform/events/Callback.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace tessary {

struct NoData {};

// Declared once as an `inline constexpr` constant; listeners are matched by that constant's identity.
template <class Data = NoData>
struct EventType {
    constexpr explicit EventType(std::string_view name) : text(name) {}
    EventType(const EventType&) = delete;

    std::string_view text;
};

// Listeners run at once, in the order they were added, and end with their owner. Adding or removing
// listeners, or destroying the dispatcher, is safe during a dispatch.
class EventDispatcher : public Owner {
public:
    virtual ~EventDispatcher();

    // The handler is a member function of the owner or any callable; it takes the data or nothing.
    template <class Data, std::derived_from<Owner> O, class Handler>
    void addEventListener(const EventType<Data>& type, O* owner, Handler handler) {
        const Callback<const Data&> typed{owner, std::move(handler)};
        add({&type, owner, {owner, [typed](const void* data) { typed(*static_cast<const Data*>(data)); }}});
    }

    template <class Data>
    void removeEventListener(const EventType<Data>& type, const Owner* owner) {
        remove(&type, owner);
    }

    // Removes the owner's listeners of every type.
    void removeEventListeners(const Owner* owner) { remove(nullptr, owner); }

    template <class Data>
    void dispatchEvent(const EventType<Data>& type, const std::type_identity_t<Data>& data) {
        deliver(&type, &data);
    }

    // Dispatches here and then on each ancestor. Data with a `propagationStopped()` can end the climb.
    template <class Data>
    void bubbleEvent(const EventType<Data>& type, const std::type_identity_t<Data>& data) {
        for (EventDispatcher* at = this; at && at->deliver(&type, &data); at = at->eventParent()) {
            if constexpr (requires { data.propagationStopped(); }) {
                if (data.propagationStopped())
                    return;
            }
        }
    }

    void dispatchEvent(const EventType<>& type) { dispatchEvent(type, {}); }
    void bubbleEvent(const EventType<>& type) { bubbleEvent(type, {}); }

protected:
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Listener {
        const void* type;
        const Owner* owner;
        Callback<const void*> call;
        bool removed = false;
    };

    void add(Listener listener);
    void remove(const void* type, const Owner* owner);
    // False when this dispatcher did not survive its listeners.
    bool deliver(const void* type, const void* data);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace tessary
