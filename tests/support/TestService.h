// The simulated account service with a test's hand on it: it records requests, and misbehaves when told to.
#pragma once

#include "platform/time/VirtualClock.h"
#include "simulators/service/SimulatedService.h"

#include <QJsonValue>
#include <QTemporaryDir>

#include <condition_variable>

namespace tessary::test {

// A path is given as the service sees it: "/api/patches".
class TestService {
public:
    explicit TestService(VirtualClock& clock,
                         std::chrono::seconds tokenLife = SimulatedService::Options{}.tokenLife);
    ~TestService() { release(); }

    QString address() const { return _service.address(); }
    QString folder() const { return _folder.path(); }

    std::vector<ServiceRequest> requests() const;
    std::vector<ServiceRequest> requestsTo(const QByteArray& path) const;
    QJsonValue lastBodySentTo(const QByteArray& path) const;
    // What the app was answered, canned or not, oldest first.
    std::vector<ServiceReply> repliesFrom(const QByteArray& path) const;

    // The next request to that path gets this reply, and never reaches the service.
    void answerNext(const QByteArray& path, ServiceReply reply);
    // The requests so far, and the replies that none has come for.
    void forget();
    // Runs `start`, and returns once the service has taken a request to that path and is sitting on the
    // reply.
    void stall(const QByteArray& path, const std::function<void()>& start);
    void release();

private:
    ServiceReply intercept(const ServiceRequest& request, const LoopbackServer::Handler& service);

    VirtualClock& _clock;
    QTemporaryDir _folder;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<ServiceRequest> _requests;
    std::vector<ServiceReply> _replies;
    std::multimap<QByteArray, ServiceReply> _cannedReplies;
    QByteArray _pathToStall;
    std::atomic<bool> _stalling = false;

    SimulatedService _service;
};

} // namespace tessary::test
