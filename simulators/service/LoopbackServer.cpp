#include "simulators/service/LoopbackServer.h"

#include <QThreadPool>

#include <httplib.h>

namespace tessary {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int MAX_THREADS = 8;
constexpr std::size_t MAX_REQUEST_SIZE = 16 << 20;
// With a charset the library leaves the body alone; without, it takes seconds to compress a library.
constexpr const char* CONTENT_TYPE = "application/json; charset=utf-8";

// The library's own pool starts all of its threads at once.
class ThreadsOnDemand final : public httplib::TaskQueue {
public:
    ThreadsOnDemand() { _pool.setMaxThreadCount(MAX_THREADS); }

    void enqueue(std::function<void()> task) override { _pool.start(std::move(task)); }
    void shutdown() override { _pool.waitForDone(); }

private:
    QThreadPool _pool;
};

ServiceRequest read(const httplib::Request& request) {
    ServiceRequest result{.method = QByteArray::fromStdString(request.method),
                          .path = QByteArray::fromStdString(request.path),
                          .body = QByteArray::fromStdString(request.body)};
    for (const auto& [name, value] : request.headers)
        result.headers[QByteArray::fromStdString(name).toLower()] = QByteArray::fromStdString(value);
    return result;
}

void write(const ServiceReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers.asKeyValueRange())
        response.set_header(name.toStdString(), value.toStdString());
    if (!reply.cutOff) {
        response.set_content(reply.body.toStdString(), CONTENT_TYPE);
        return;
    }
    response.set_content_provider(reply.body.size(), CONTENT_TYPE,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

class LoopbackServer::Server final : public httplib::Server {
public:
    explicit Server(LoopbackServer::Handler handler) {
        const auto route = [handler = std::move(handler)](const auto& request, httplib::Response& response) {
            write(handler(read(request)), response);
        };
        Get(".*", route);
        Post(".*", Handler(route));
        new_task_queue = [] { return new ThreadsOnDemand; };
        set_payload_max_length(MAX_REQUEST_SIZE);
        set_tcp_nodelay(true);
        // A connection that stayed open would hold up the stop.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(1);
        // The library's default would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    // -1 when it fails.
    int bindTo(int port) {
        if (port == 0)
            return bind_to_any_port(LOOPBACK);
        return bind_to_port(LOOPBACK, port) ? port : -1;
    }

    // Unlike `stop`, this also works before the listening thread has got going.
    void closePort() {
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }
};

LoopbackServer::LoopbackServer(int port, Handler handler)
    : _server(std::make_unique<Server>(std::move(handler))), _port(_server->bindTo(port)) {
    if (_port < 0)
        throw std::runtime_error("Can't listen on port " + std::to_string(port));
    _listener = std::thread([this] { _server->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    _server->closePort();
    _listener.join();
}

QString LoopbackServer::address() const {
    return QString("http://%1:%2/").arg(LOOPBACK).arg(_port);
}

} // namespace tessary
