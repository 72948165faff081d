// The simulated account service's answers to the app's seven requests; docs/account-service.md lists them.
#pragma once

#include "simulators/service/Accounts.h"
#include "simulators/service/CloudLibrary.h"
#include "simulators/service/LoopbackServer.h"

namespace tessary {

// Takes one request at a time, each in one transaction. Throws when its database fails.
class AccountService {
public:
    AccountService(const QString& dataDirectory, HashingCost cost, std::chrono::seconds tokenLife);

    ServiceReply answer(const ServiceRequest& request, const QDateTime& now);

private:
    ServiceReply route(const ServiceRequest& request, const QDateTime& now);
    ServiceReply routeForAccount(const ServiceRequest& request, int account);
    ServiceReply issueToken(const QByteArray& form, const QDateTime& now);
    ServiceReply signUp(const QJsonObject& registration);
    void storeLogs(const QJsonArray& logs, int account, const QByteArray& appId);

    ServiceDatabase _database;
    Accounts _accounts;
    FactoryData _factory;
};

} // namespace tessary
