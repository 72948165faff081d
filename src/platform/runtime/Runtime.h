// The application runtime: the app's life cycle, its host and its native extensions.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Host.h"
#include "platform/time/Timer.h"

namespace tessary {

class ExtensionContext;

// A C++ exception carries no stack trace, so there is nothing more to tell of it.
struct UncaughtError {
    // Missing when what was thrown is no `std::exception`.
    std::optional<QString> message;
};

// A listener calls `cancel` to keep the app from exiting, or a window from closing.
struct Cancelable {
    void cancel() const { cancelled = true; }
    mutable bool cancelled = false;
};

class Runtime final : public EventDispatcher, public Current<Runtime> {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<Cancelable> EXITING{"exiting"};
    static constexpr EventType<> USER_IDLE{"userIdle"};
    static constexpr EventType<> USER_PRESENT{"userPresent"};
    static constexpr EventType<UncaughtError> UNCAUGHT_ERROR{"uncaughtError"};

    explicit Runtime(Host& host) : _host(host) {}

    Host& host() const { return _host; }
    const HostDescription& hostDescription() const { return _host.description(); }
    static QString appVersion();

    // "userIdle" comes after this long without input, and "userPresent" with the next input.
    void setIdleThreshold(Duration threshold);

    // Null when the host has no extension of that identifier.
    ExtensionContext* extensionContext(const QString& identifier) const;

    // The host's side.
    void registerExtension(const QString& identifier, ExtensionContext& extension);
    void activate();
    void deactivate();
    // False when a listener cancelled the exit.
    bool exit();
    void noteUserInput();

private:
    void setActive(bool active);
    void userWentIdle();

    Host& _host;
    std::map<QString, ExtensionContext*> _extensions;
    bool _active = true;
    bool _userIsIdle = false;
    std::optional<Duration> _idleThreshold;
    Timer _idleTimer{this, &Runtime::userWentIdle};
};

} // namespace tessary
