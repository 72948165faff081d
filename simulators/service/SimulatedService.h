// A stand-in for the maker's account service: real HTTP on this machine, with its data in one folder.
#pragma once

#include "simulators/service/LoopbackServer.h"

#include <QDateTime>

#include <chrono>
#include <mutex>

namespace tessary {

class AccountService;

// It takes its port at once, and does everything else on the first request.
class SimulatedService {
public:
    struct Options {
        QString dataDirectory;
        // 0 takes any free one.
        int port = 0;
        // Takes 64 MB for each password, which only a service in a process of its own can afford.
        bool hashesAtFullCost = false;
        // How long a token lasts from the log-in that got it.
        std::chrono::seconds tokenLife = std::chrono::days(14);

        // These two are called on the service's threads. Tokens expire by the first.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        // Stands between the network and the service, so that a test can make it fail, stall or talk
        // nonsense.
        std::function<ServiceReply(const ServiceRequest&, const LoopbackServer::Handler& service)>
            interceptor;
    };

    // Throws `std::runtime_error` when the port can't be had.
    explicit SimulatedService(Options options);
    ~SimulatedService();

    // The base address to give the app.
    QString address() const { return _server.address(); }

private:
    ServiceReply answer(const ServiceRequest& request);

    Options _options;
    std::mutex _mutex;
    std::unique_ptr<AccountService> _service;
    LoopbackServer _server;
};

} // namespace tessary
