#include "simulators/service/AccountService.h"

#include <QJsonDocument>
#include <QLocale>
#include <QUrlQuery>

#include <sodium.h>

namespace tessary {
namespace {

constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
constexpr int MIN_PASSWORD_LENGTH = 6;

ServiceReply jsonReply(int status, const auto& json) {
    return {status, QJsonDocument(json).toJson(QJsonDocument::Compact)};
}

ServiceReply refusal(int status, const QString& message) {
    return jsonReply(status, QJsonObject{{"Message", message}});
}

ServiceReply tokenRefusal(const QString& error, const QString& description) {
    return jsonReply(BAD_REQUEST, QJsonObject{{"error", error}, {"error_description", description}});
}

bool is(const ServiceRequest& request, const char* method, const char* path) {
    return request.method == method && request.path == path;
}

} // namespace

AccountService::AccountService(const QString& dataDirectory, HashingCost cost, std::chrono::seconds tokenLife)
    : _database(dataDirectory), _accounts(_database, cost, tokenLife) {
    if (sodium_init() < 0)
        throw std::runtime_error("There is no source of randomness");
}

ServiceReply AccountService::answer(const ServiceRequest& request, const QDateTime& now) {
    SQLite::Transaction transaction(_database);
    ServiceReply reply = route(request, now);
    transaction.commit();
    return reply;
}

ServiceReply AccountService::route(const ServiceRequest& request, const QDateTime& now) {
    if (is(request, "POST", "/Token"))
        return issueToken(request.body, now);
    if (request.headers["api-version"] != "1")
        return refusal(BAD_REQUEST, "This version of the API is not supported.");
    if (is(request, "POST", "/api/Account/RegisterUserFromDevice"))
        return signUp(QJsonDocument::fromJson(request.body).object());

    const QByteArrayView scheme = "Bearer ";
    const QByteArray authorization = request.headers["authorization"];
    const std::optional<int> account = authorization.startsWith(scheme)
                                           ? _accounts.ownerOf(authorization.sliced(scheme.size()), now)
                                           : std::nullopt;
    return account ? routeForAccount(request, *account) : refusal(UNAUTHORIZED, "Please log in.");
}

ServiceReply AccountService::routeForAccount(const ServiceRequest& request, int account) {
    const QByteArray appId = request.headers["appid"];
    CloudLibrary library(_database, account, appId);
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    const bool isUpload = is(request, "POST", "/api/patches");
    const bool isLogUpload = is(request, "POST", "/api/ErrorLog/AddFromTessary");

    if ((isUpload || isLogUpload) && !body.isArray())
        return refusal(BAD_REQUEST, "The body must be a JSON array.");
    if (isUpload)
        return jsonReply(200, library.upload(body.array(), _factory));
    if (is(request, "GET", "/api/patches/isSyncRequired"))
        return {.body = QByteArray::number(library.syncRequired())};

    if (isLogUpload)
        storeLogs(body.array(), account, appId);
    else if (is(request, "GET", "/api/patches/syncCompletedOk"))
        library.confirm();
    else if (is(request, "POST", "/api/patches/resetToFactoryPresets"))
        library.replaceWith(FactoryData::presets());
    else
        return refusal(NOT_FOUND, "There is no such request.");
    return {};
}

ServiceReply AccountService::issueToken(const QByteArray& form, const QDateTime& now) {
    const QUrlQuery fields(QString::fromUtf8(form).replace('+', ' '));
    const auto field = [&](const QString& name) { return fields.queryItemValue(name, QUrl::FullyDecoded); };
    if (field("grant_type") != "password")
        return tokenRefusal("unsupported_grant_type", "Only a password gets a token.");
    const std::optional<Accounts::Token> token = _accounts.logIn(field("username"), field("password"), now);
    if (!token)
        return tokenRefusal("invalid_grant", "The email address or the password is wrong.");
    const QString expires = QLocale::c().toString(token->expires.toUTC(), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    return jsonReply(
        200,
        QJsonObject{{"access_token", QString(token->text)}, {"token_type", "bearer"}, {".expires", expires}});
}

ServiceReply AccountService::signUp(const QJsonObject& registration) {
    const QString email = registration["Email"].toString();
    const QString password = registration["Password"].toString();
    if (!email.contains('@'))
        return refusal(BAD_REQUEST, "That is not an email address.");
    if (password.size() < MIN_PASSWORD_LENGTH)
        return refusal(BAD_REQUEST, "The password is too short.");
    if (password != registration["ConfirmPassword"].toString())
        return refusal(BAD_REQUEST, "The two passwords differ.");
    if (!_accounts.signUp(email, password, registration["FirstName"].toString(),
                          registration["LastName"].toString()))
        return refusal(BAD_REQUEST, "There is an account with that email address already.");
    return {};
}

void AccountService::storeLogs(const QJsonArray& logs, int account, const QByteArray& appId) {
    for (const QJsonValue& log : logs)
        _database.run("INSERT INTO errorLog VALUES (?, ?, ?, ?, ?, ?)", account, appId,
                      log["level"].toString(), log["message"].toString(), log["data"].toString(),
                      log["timestamp"].toString());
}

} // namespace tessary
