// The base of a web service's client: it sends requests and turns each reply into one of two events, or
// hands it to the one caller that waits for it.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Worker.h"
#include "platform/http/HttpClient.h"

namespace tessary {

class AbstractClient : public EventDispatcher {
protected:
    using RequestBuilder = std::function<HttpRequest()>;

    // `build` and `read` run off the app's thread, because a whole library takes longer than a frame to
    // write or to parse.
    template <class Event, class Reader>
    void runLoader(RequestBuilder build, Reader read, const EventType<Event>& success,
                   const EventType<Event>& failure) {
        const auto dispatch = [this, &success, &failure](const Event& result) {
            dispatchEvent(result.failed() ? failure : success, result);
        };
        runLoader(std::move(build), read, Callback<const Event&>{this, dispatch});
    }

    // The reply goes to `answered` alone, for requests whose callers must not hear each other's replies.
    template <class Event, class Reader>
    void runLoader(RequestBuilder build, Reader read, Callback<const Event&> answered) {
        const auto report = [this, answered = std::move(answered)](Event result) {
            hideSecretsIn(result.ErrorMessage);
            answered(result);
        };
        const auto parse = [this, read, report](const HttpReply& reply) {
            _worker.run<Event>([read, reply] { return Event{read(reply)}; }, {this, report});
        };
        const auto send = [this, parse](HttpRequest request) {
            _http.send(std::move(request), {this, parse});
        };
        _worker.run<HttpRequest>(std::move(build), {this, send});
    }

private:
    // An error text may end up in the log, and a service may quote the request in it.
    virtual void hideSecretsIn(QString& errorText) const = 0;

    HttpClient _http;
    Worker _worker;
};

} // namespace tessary
