// Callbacks that end with their owner, so that none ever reaches an object that is gone.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace tessary {

// Expires when its owner is destroyed or disposed.
using Lifetime = std::weak_ptr<const void>;

// The base of everything that listens to events, runs timers or waits for answers.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime lifetime() const { return _alive; }

protected:
    // Silences this object's callbacks ahead of its destruction.
    void endLifetime() { _alive.reset(); }

private:
    std::shared_ptr<const void> _alive = std::make_shared<char>();
};

// Written `{this, &Class::handler}` or `{this, [this](auto data) { ... }}`. The handler takes either all
// the arguments or none. Calling an empty callback, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Owner> O, class Handler>
    Callback(O* owner, Handler handler)
        : _owner(owner->lifetime()), _call(adapt(owner, std::move(handler))) {}

    explicit operator bool() const { return !_owner.expired(); }

    void operator()(Args... args) const {
        if (*this)
            _call(std::forward<Args>(args)...);
    }

    // Turns this into a callback, to be called once, that carries its arguments with it.
    template <class Bound = Callback<>>
    Bound bind(std::decay_t<Args>... args) && {
        Bound bound;
        bound._owner = std::move(_owner);
        bound._call = [call = std::move(_call), ... args = std::move(args)]() mutable {
            call(std::move(args)...);
        };
        return bound;
    }

private:
    template <class...>
    friend class Callback;

    template <class O, class Handler>
    static std::function<void(Args...)> adapt(O* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return adapt(owner, std::bind_front(handler, owner));
        else if constexpr (std::invocable<Handler&, Args...>)
            return handler;
        else
            return [handler = std::move(handler)](Args...) mutable { handler(); };
    }

    Lifetime _owner;
    std::function<void(Args...)> _call;
};

} // namespace tessary
