// Sends HTTP requests from a thread of its own, so that no frame waits for a look-up or a handshake.
#pragma once

#include "platform/http/HttpMessage.h"

#include <list>

namespace tessary {

class NetworkThread;

// Certificates are verified, and a redirect is only followed within its origin. The thread starts with the
// first request. Destruction drops the requests that are under way.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    // True for https, and for plain http that stays on this machine. A request to any other address fails.
    static bool isSafeAddress(const QUrl& url);

    // Answers later, exactly once.
    void send(HttpRequest request, Callback<HttpReply> answered);

private:
    class Exchange;

    std::unique_ptr<NetworkThread> _thread;
    std::list<Exchange> _exchanges;
};

} // namespace tessary
