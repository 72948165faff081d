#include "simulators/service/Accounts.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace tessary {
namespace {

constexpr int TOKEN_BYTES = 32;
constexpr std::size_t LIGHT_HASHING_MEMORY = 256 << 10;

QByteArray hashPassword(const QByteArray& password, HashingCost cost) {
    const std::size_t memory =
        cost == HashingCost::Full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : LIGHT_HASHING_MEMORY;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          memory) != 0)
        throw std::bad_alloc();
    return hash.data();
}

QByteArray hashToken(const QByteArray& token) {
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

} // namespace

bool Accounts::signUp(const QString& email, const QString& password, const QString& firstName,
                      const QString& lastName) {
    return _database.run(
               "INSERT OR IGNORE INTO account (email, passwordHash, firstName, lastName) VALUES (?, ?, ?, ?)",
               email, hashPassword(password.toUtf8(), _cost), firstName, lastName) == 1;
}

std::optional<Accounts::Token> Accounts::logIn(const QString& email, const QString& password,
                                               const QDateTime& now) {
    const auto account = _database.query("SELECT id, passwordHash FROM account WHERE email = ?", email);
    const QByteArray given = password.toUtf8();
    if (!account->executeStep() ||
        crypto_pwhash_str_verify(account->getColumn(1).getText(), given.data(), given.size()) != 0)
        return std::nullopt;

    const Token token{randomHex(TOKEN_BYTES), now.addSecs(_tokenLife.count())};
    _database.run("DELETE FROM token WHERE expires <= ?", now.toSecsSinceEpoch());
    _database.run("INSERT INTO token VALUES (?, ?, ?)", hashToken(token.text), account->getColumn(0).getInt(),
                  token.expires.toSecsSinceEpoch());
    return token;
}

std::optional<int> Accounts::ownerOf(const QByteArray& token, const QDateTime& now) {
    const auto row = _database.query("SELECT account FROM token WHERE hash = ? AND expires > ?",
                                     hashToken(token), now.toSecsSinceEpoch());
    return row->executeStep() ? std::optional(row->getColumn(0).getInt()) : std::nullopt;
}

} // namespace tessary
