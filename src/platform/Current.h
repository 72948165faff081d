// Makes an object reachable from anywhere for as long as it lives.
#pragma once

#include <stdexcept>
#include <utility>

namespace tessary {

// Derive `T` from `Current<T>` and `T::current()` leads to the newest living `T`. Whoever made the object
// still owns it, so a test can start and stop the app any number of times.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return _newest != nullptr; }

    static T& current() {
        if (!exists())
            throw std::logic_error("A process-wide object is used while none exists");
        return static_cast<T&>(*_newest);
    }

protected:
    Current() : _previous(std::exchange(_newest, this)) {}

    ~Current() {
        Current** link = &_newest;
        while (*link != this)
            link = &(*link)->_previous;
        *link = _previous;
    }

private:
    static inline Current* _newest = nullptr;
    Current* _previous;
};

} // namespace tessary
