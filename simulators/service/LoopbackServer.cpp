#include "simulators/service/LoopbackServer.h"

#include "platform/runtime/Module.h"
#include "simulators/service/HttpModule.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace tessary {
namespace {

// Gives the port that it got, or -1.
int listenOn(int socket, int port) {
    const int on = 1;
    // Lets a restarted service take the same port while old connections linger.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // getsockname() fills in the real port when 0 was asked for.
    const bool listening = bind(socket, generic, size) == 0 && listen(socket, SOMAXCONN) == 0 &&
                           getsockname(socket, generic, &size) == 0;
    return listening ? ntohs(address.sin_port) : -1;
}

// False when the socket is shut down first.
bool awaitCaller(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    while (poll(&watched, 1, -1) < 0 && errno == EINTR) {
    }
    // A shutdown adds POLLHUP, so the test is for POLLIN alone.
    return watched.revents == POLLIN;
}

void serve(int socket, const LoopbackServer::Handler& handler) {
    try {
        if (awaitCaller(socket))
            moduleFunction<decltype(serveHttp)>("http", "serveHttp")(socket, handler);
    } catch (const std::runtime_error& error) {
        qWarning("The simulated service can't run: %s", error.what());
        // Callers are refused from here on, and don't wait for an answer in vain.
        shutdown(socket, SHUT_RDWR);
    }
}

} // namespace

LoopbackServer::LoopbackServer(int port, Handler handler)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _port(listenOn(_socket, port)) {
    if (_port < 0) {
        close(_socket);
        throw std::runtime_error("Can't listen on port " + std::to_string(port));
    }
    _listener = std::thread(serve, _socket, std::move(handler));
}

LoopbackServer::~LoopbackServer() {
    shutdown(_socket, SHUT_RDWR);
    _listener.join();
    // Closed only after the join, or the thread could use a descriptor number that now belongs to
    // something else.
    close(_socket);
}

QString LoopbackServer::address() const {
    return QString("http://127.0.0.1:%1/").arg(_port);
}

} // namespace tessary
