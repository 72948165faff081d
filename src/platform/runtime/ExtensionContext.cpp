/*
 * Looks native functions up by name and runs them on the caller's thread, while status events
 * reach their listeners through a posted task.
 */
#include "platform/runtime/ExtensionContext.h"

#include "platform/events/EventLoop.h"

#include <stdexcept>

namespace tessary {

NativeValue ExtensionContext::call(std::string_view function, NativeArguments arguments) {
    // `arguments` is this call's own copy, so what the function writes into it is gone afterwards.
    return callInPlace(function, arguments);
}

NativeValue ExtensionContext::callInPlace(std::string_view function, NativeArguments& arguments) {
    const auto found = _functions.find(function);
    if (found == _functions.end())
        throw std::runtime_error("The extension has no function named " + std::string(function));
    return found->second(arguments);
}

void ExtensionContext::define(std::string name, Function function) {
    // Defining a name again replaces its function.
    _functions[std::move(name)] = std::move(function);
}

void ExtensionContext::dispatchStatusEventAsync(QString code, QString level) {
    post({this,
          [this, event = StatusEvent{std::move(code), std::move(level)}] { dispatchEvent(STATUS, event); }});
}

} // namespace tessary
