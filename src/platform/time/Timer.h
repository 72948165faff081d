// A repeating or one-shot timer on the app's clock.
#pragma once

#include "platform/time/Clock.h"

namespace tessary {

// Usually a member: `Timer _scanTimer{this, &AmpConnection::scanForAmps};`. Starting a running timer starts
// it afresh, and its handler may stop, restart or destroy it.
class Timer : public Owner {
public:
    template <std::derived_from<Owner> O, class Handler>
    Timer(O* owner, Handler handler) : _callback(owner, std::move(handler)) {}
    ~Timer() { stop(); }

    void start(Duration interval);
    void startOnce(Duration delay);
    void stop();
    bool running() const { return _ticket.has_value(); }

private:
    void arm(TimePoint due);
    void fire();

    Callback<> _callback;
    std::optional<Duration> _interval;
    std::optional<Clock::Ticket> _ticket;
};

} // namespace tessary
