/*
 * Puts intercept() in front of the simulated service, where it records each request and its reply,
 * swaps in canned replies and can hold one reply back. The test and the request handler share the
 * lists, the canned replies and the path to stall under one mutex. A stall lasts from stall() to
 * release(), with the handler waiting on a condition variable in between.
 */
#include "tests/support/TestService.h"

#include "tests/support/Eventually.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace tessary::test {

TestService::TestService(VirtualClock& clock, std::chrono::seconds tokenLife)
    : _clock(clock),
      _service({.dataDirectory = _folder.path(),
                .tokenLife = tokenLife,
                .now = Clock::dateTime,
                .interceptor = std::bind_front(&TestService::intercept, this)}) {}

std::vector<ServiceRequest> TestService::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

std::vector<ServiceRequest> TestService::requestsTo(const QByteArray& path) const {
    std::vector<ServiceRequest> matching = requests();
    std::erase_if(matching, [&](const ServiceRequest& request) { return request.path != path; });
    return matching;
}

// The brackets let a bare string or number parse too, as QJsonDocument takes only an array or
// object at the top. Without a request to that path, at() throws.
QJsonValue TestService::lastBodySentTo(const QByteArray& path) const {
    const std::vector<ServiceRequest> requests = requestsTo(path);
    return QJsonDocument::fromJson('[' + requests.at(requests.size() - 1).body + ']').array().at(0);
}

std::vector<ServiceReply> TestService::repliesFrom(const QByteArray& path) const {
    const std::scoped_lock lock(_mutex);
    std::vector<ServiceReply> matching;
    for (std::size_t i = 0; i < _replies.size(); ++i) {
        // Requests and replies are added in pairs under one lock, so equal indices belong
        // together.
        if (_requests[i].path == path)
            matching.push_back(_replies[i]);
    }
    return matching;
}

void TestService::answerNext(const QByteArray& path, ServiceReply reply) {
    const std::scoped_lock lock(_mutex);
    // Several replies for one path are kept, and go out in the order they were added.
    _cannedReplies.emplace(path, std::move(reply));
}

void TestService::forget() {
    const std::scoped_lock lock(_mutex);
    _requests.clear();
    _replies.clear();
    _cannedReplies.clear();
}

void TestService::stall(const QByteArray& path, const std::function<void()>& start) {
    {
        // The lock ends with this block, because intercept() needs the mutex before it can report
        // the stall.
        const std::scoped_lock lock(_mutex);
        _pathToStall = path;
    }
    _clock.setStalledWork(1);
    start();
    ASSERT_TRUE(eventually([&] { return _stalling.load(); }));
    _clock.settle();
}

// The destructor calls this too, so that no handler is left waiting when the service is torn down.
// Clearing the path also calls off a stall that no request has met yet.
void TestService::release() {
    const std::scoped_lock lock(_mutex);
    _pathToStall.clear();
    _stalling = false;
    _released.notify_all();
    _clock.setStalledWork(0);
}

ServiceReply TestService::intercept(const ServiceRequest& request, const LoopbackServer::Handler& service) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    const auto canned = _cannedReplies.lower_bound(request.path);
    // lower_bound() may land on a later path, so the key has to be compared.
    const bool isCanned = canned != _cannedReplies.end() && canned->first == request.path;
    ServiceReply reply = isCanned ? _cannedReplies.extract(canned).mapped() : service(request);
    _replies.push_back(reply);
    if (request.path == _pathToStall) {
        // Only one request is held. The wait gives up the mutex, so the test can read the records
        // and call release().
        _pathToStall.clear();
        _stalling = true;
        _released.wait(lock, [this] { return !_stalling; });
    }
    return reply;
}

} // namespace tessary::test
