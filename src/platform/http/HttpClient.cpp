/*
 * Keeps one `Exchange` in the list for each request under way. It ends when its transfer reports a
 * reply or its idle timer runs out, whichever comes first, and its removal silences the other.
 */
#include "platform/http/HttpClient.h"

#include "platform/events/EventLoop.h"
#include "platform/http/HttpTransfer.h"
#include "platform/time/Timer.h"

#include <QHostAddress>

namespace tessary {

// One request under way, as the app's thread sees it.
class HttpClient::Exchange : public Owner {
public:
    Exchange(HttpClient& client, HttpRequest request, Callback<HttpReply> answered)
        : _client(client),
          _idleTimeout(request.idleTimeout),
          _answered(std::move(answered)),
          _transfer(new HttpTransfer(*client._thread, std::move(request), {this, &Exchange::restartIdleTimer},
                                     {this, &Exchange::end})) {
        restartIdleTimer();
    }

private:
    void restartIdleTimer() { _idleTimer.startOnce(_idleTimeout); }

    void end(HttpReply reply) {
        // Removing the exchange from the list destroys it, so the callback is moved to a local
        // first and no member is used afterwards.
        const Callback<HttpReply> answered = std::move(_answered);
        _client._exchanges.remove_if([this](const Exchange& exchange) { return &exchange == this; });
        answered(std::move(reply));
    }

    HttpClient& _client;
    Duration _idleTimeout;
    Callback<HttpReply> _answered;
    // The transfer lives on the network thread, so it is deleted there through `deleteLater`.
    std::unique_ptr<HttpTransfer, QScopedPointerDeleteLater> _transfer;
    Timer _idleTimer{this, [this] { end({}); }};
    PendingWork _pending;
};

HttpClient::HttpClient() = default;
// Members are destroyed in reverse order: the exchanges first, which queue their transfers for
// deletion, then the thread, which carries that out as it ends.
HttpClient::~HttpClient() = default;

bool HttpClient::isSafeAddress(const QUrl& url) {
    const QString host = url.host();
    if (!url.isValid() || host.isEmpty())
        return false;
    return url.scheme() == "https" ||
           (url.scheme() == "http" && (host == "localhost" || QHostAddress(host).isLoopback()));
}

void HttpClient::send(HttpRequest request, Callback<HttpReply> answered) {
    if (!isSafeAddress(request.url)) {
        // Posted rather than called, so that a refused request also answers only after `send` has
        // returned.
        post(std::move(answered).bind({}));
        return;
    }
    if (!_thread)
        _thread = std::make_unique<NetworkThread>();
    _exchanges.emplace_back(*this, std::move(request), std::move(answered));
}

} // namespace tessary
