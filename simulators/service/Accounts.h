// The simulated service's users and their bearer tokens. Neither a password nor a token is stored as it is.
#pragma once

#include "simulators/service/ServiceDatabase.h"

#include <QDateTime>

#include <chrono>
#include <optional>

namespace tessary {

// How much time and memory it takes to hash a password.
enum class HashingCost { Light, Full };

class Accounts {
public:
    struct Token {
        QByteArray text;
        QDateTime expires;
    };

    Accounts(ServiceDatabase& database, HashingCost cost, std::chrono::seconds tokenLife)
        : _database(database), _cost(cost), _tokenLife(tokenLife) {}

    // False when the address is taken.
    bool signUp(const QString& email, const QString& password, const QString& firstName,
                const QString& lastName);
    // Missing for an unknown user or a wrong password.
    std::optional<Token> logIn(const QString& email, const QString& password, const QDateTime& now);
    // The account's id. Missing for a token that is unknown or has expired.
    std::optional<int> ownerOf(const QByteArray& token, const QDateTime& now);

private:
    ServiceDatabase& _database;
    HashingCost _cost;
    std::chrono::seconds _tokenLife;
};

} // namespace tessary
