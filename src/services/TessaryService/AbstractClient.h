// The base of a web service's client: it sends requests and turns each reply into one of two events.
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
        const auto report = [this, &success, &failure](Event result) {
            hideSecretsIn(result.ErrorMessage);
            dispatchEvent(result.failed() ? failure : success, result);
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
