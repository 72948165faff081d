/*
 * Passes each HTTP request, through the interceptor if there is one, to an AccountService that is
 * made on first use.
 */
#include "simulators/service/SimulatedService.h"

#include "simulators/service/AccountService.h"

#include <QJsonDocument>

namespace tessary {
namespace {

constexpr int INTERNAL_SERVER_ERROR = 500;

} // namespace

SimulatedService::SimulatedService(Options options)
    : _options(std::move(options)), _server(_options.port, [this](const ServiceRequest& request) {
          return _options.interceptor
                     ? _options.interceptor(request, std::bind_front(&SimulatedService::answer, this))
                     : answer(request);
      }) {}

// Defined here, where AccountService is a complete type, as the unique_ptr needs.
SimulatedService::~SimulatedService() = default;

ServiceReply SimulatedService::answer(const ServiceRequest& request) {
    // The service answers one request at a time. An interceptor that stalls does so outside this
    // lock.
    const std::scoped_lock lock(_mutex);
    try {
        // If this throws, the caller gets a 500 and the next request tries again.
        if (!_service)
            _service = std::make_unique<AccountService>(
                _options.dataDirectory, _options.hashesAtFullCost ? HashingCost::Full : HashingCost::Light,
                _options.tokenLife);
        return _service->answer(request, _options.now());
    } catch (const std::exception& error) {
        return {INTERNAL_SERVER_ERROR, QJsonDocument(QJsonObject{{"Message", error.what()}}).toJson()};
    }
}

} // namespace tessary
