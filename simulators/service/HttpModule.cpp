#include "simulators/service/HttpModule.h"

#include <QThreadPool>

#include <httplib.h>

namespace tessary {
namespace {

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

class Server final : public httplib::Server {
public:
    Server(int socket, const LoopbackServer::Handler& handler) {
        const auto route = [&handler](const auto& request, httplib::Response& response) {
            write(handler(read(request)), response);
        };
        Get(".*", route);
        Post(".*", Handler(route));
        new_task_queue = [] { return new ThreadsOnDemand; };
        set_payload_max_length(MAX_REQUEST_SIZE);
        // A connection that stayed open would hold up the stop.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(1);
        // The library closes its socket when that stops listening.
        svr_sock_ = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    }
};

} // namespace

void serveHttp(int socket, const LoopbackServer::Handler& handler) {
    Server(socket, handler).listen_after_bind();
}

} // namespace tessary
