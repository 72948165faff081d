// An HTTP server on this machine's loopback address that hands every request to one function.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <thread>

namespace tessary {

struct ServiceRequest {
    QByteArray method;
    QByteArray path;
    // By their names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct ServiceReply {
    int status = 200;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    // The connection drops halfway through the body.
    bool cutOff = false;
};

// While nobody calls, it is one sleeping thread.
class LoopbackServer {
public:
    // Called on the server's threads, for several requests at once.
    using Handler = std::function<ServiceReply(const ServiceRequest&)>;

    // Port 0 takes any free one. Throws `std::runtime_error` when the port can't be had.
    LoopbackServer(int port, Handler handler);
    // Waits for the handlers that are running.
    ~LoopbackServer();

    // "http://127.0.0.1:PORT/"
    QString address() const;

private:
    int _socket;
    int _port;
    std::thread _listener;
};

} // namespace tessary
