// The bridge to a native extension: functions called by name one way, status events the other.
#pragma once

#include "platform/Bytes.h"
#include "platform/events/EventDispatcher.h"

#include <QVariantMap>

#include <map>
#include <variant>

namespace tessary {

// A record that the native side builds for the class that is known under `alias`.
struct NativeRecord {
    QString alias;
    QVariantMap fields;
};

using NativeValue =
    std::variant<std::monostate, bool, int, double, QString, Bytes, std::vector<NativeRecord>>;
using NativeArguments = std::vector<NativeValue>;

struct StatusEvent {
    QString code;
    QString level;
};

// The native side derives from this and defines its functions; the app's wrapper calls them and listens.
class ExtensionContext : public EventDispatcher {
public:
    static constexpr EventType<StatusEvent> STATUS{"status"};

    // Throws when there is no such function, and whatever the function throws.
    NativeValue call(std::string_view function, NativeArguments arguments = {});
    // The same, for a function that answers by filling one of its arguments.
    NativeValue callInPlace(std::string_view function, NativeArguments& arguments);

protected:
    using Function = std::function<NativeValue(NativeArguments&)>;

    void define(std::string name, Function function);
    // The event arrives later on the app's thread, in order. May be called from any thread.
    void dispatchStatusEventAsync(QString code, QString level);

private:
    std::map<std::string, Function, std::less<>> _functions;
};

} // namespace tessary
