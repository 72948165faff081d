#include "services/TessaryService/ServiceReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tessary::ServiceReplies {
namespace {

constexpr QLatin1String UNKNOWN_ERROR{"Unknown Error"};
// An error text ends up in an alert or in the log, and a body may be megabytes long.
constexpr qsizetype MAX_ERROR_LENGTH = 1000;

// Undefined for anything but JSON.
QJsonValue parseJson(const QByteArray& body) {
    const QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray text = body.startsWith(byteOrderMark) ? body.sliced(byteOrderMark.size()) : body;
    // Qt only reads an array or an object at the top.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    return wrapped.size() == 1 ? wrapped.first() : QJsonValue(QJsonValue::Undefined);
}

bool isMissing(const QJsonValue& value) {
    return value.isNull() || value.isUndefined();
}

QString firstText(std::initializer_list<QString> texts) {
    const auto* found = std::ranges::find_if_not(texts, &QString::isEmpty);
    return found == texts.end() ? "" : found->left(MAX_ERROR_LENGTH);
}

MyKestraneEvent failure(const QByteArray& body) {
    return {GetMyKestraneMessage(body, UNKNOWN_ERROR)};
}

// Why a token request that went through brought no token. The service may give an empty reason.
QString refusalIn(const QJsonValue& reply) {
    for (const QJsonValue& reason : {reply[u"error_description"], reply[u"Info"][u"Message"]}) {
        if (reason.isString())
            return firstText({reason.toString()});
    }
    return UNKNOWN_ERROR;
}

QDateTime readExpiry(QString text) {
    if (const QDateTime iso = QDateTime::fromString(text, Qt::ISODate); iso.isValid())
        return iso;
    // RFC 1123 names its zone, where Qt wants a number.
    return QDateTime::fromString(text.replace(" GMT", " +0000"), Qt::RFC2822Date);
}

// Each `read` is false for a value of the wrong type.
bool read(const QJsonValue& value, int& number) {
    number = value.toInt();
    return value.isDouble() && value.toDouble() == number;
}

bool read(const QJsonValue& value, double& number) {
    number = value.toDouble();
    return value.isDouble();
}

bool read(const QJsonValue& value, bool& flag) {
    flag = value.toBool();
    return value.isBool();
}

bool read(const QJsonValue& value, QString& text) {
    text = value.toString();
    if (text.isNull())
        text = "";
    return value.isString();
}

bool read(const QJsonValue& value, PatchConflictStatus& status) {
    int number = 0;
    const bool isNumber = read(value, number);
    status = PatchConflictStatus{number};
    return isNumber;
}

bool read(const QJsonValue& value, ParameterVM& parameter);
bool read(const QJsonValue& value, DeviceVM& device);
bool read(const QJsonValue& value, PatchVM& patch);

template <class Model>
bool read(const QJsonValue& value, std::vector<Model>& models) {
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject() || !read(element, models.emplace_back()))
            return false;
    }
    return value.isArray();
}

// A key without a value leaves the field at its default, except that a text can be null.
template <class Field>
bool readKey(const QJsonValue& object, const char* key, Field& field) {
    const QJsonValue value = object[QLatin1String(key)];
    if constexpr (std::is_same_v<Field, QString>) {
        if (value.isNull())
            field = QString();
    }
    return isMissing(value) || read(value, field);
}

bool read(const QJsonValue& value, ParameterVM& parameter) {
    return readKey(value, "ParameterId", parameter.ParameterId) && readKey(value, "Value", parameter.Value);
}

bool read(const QJsonValue& value, DeviceVM& device) {
    return readKey(value, "DeviceId", device.DeviceId) && readKey(value, "DeviceType", device.DeviceType) &&
           readKey(value, "IsOn", device.IsOn) &&
           readKey(value, "PatchParameterVMs", device.PatchParameterVMs);
}

bool read(const QJsonValue& value, PatchVM& patch) {
    return readKey(value, "Number", patch.Number) && readKey(value, "RowVersion", patch.RowVersion) &&
           readKey(value, "ServerSaveResult", patch.ServerSaveResult) &&
           readKey(value, "DateCreated", patch.DateCreated) &&
           readKey(value, "DateModified", patch.DateModified) &&
           readKey(value, "DeviceNameLastModified", patch.DeviceNameLastModified) &&
           readKey(value, "FamilyId", patch.FamilyId) && readKey(value, "Name", patch.Name) &&
           readKey(value, "PatchDeviceVMs", patch.PatchDeviceVMs) &&
           readKey(value, "PatchConflictStatus", patch.PatchConflictStatus);
}

QJsonArray elementsOf(const QJsonValue& value) {
    QJsonArray elements = value.toArray();
    for (const QJsonValue& member : value.toObject())
        elements.append(member);
    return elements;
}

} // namespace

QString GetMyKestraneMessage(const QByteArray& body, const QString& fallback) {
    return firstText({parseJson(body)[u"Message"].toString(), QString::fromUtf8(body), fallback});
}

AuthEvent readToken(const HttpReply& reply) {
    const QJsonValue json = parseJson(reply.body);
    if (json.isUndefined())
        return {failure(reply.body)};
    const QString description = json[u"error_description"].toString();
    if (!reply.ok)
        return {{firstText({json[u"error"] == "invalid_grant" ? description : "", UNKNOWN_ERROR})}};
    if (!isMissing(json[u"error"]) || !json[u"access_token"].isString())
        return {{refusalIn(json)}};
    return {{}, json[u"access_token"].toString(), readExpiry(json[u".expires"].toString())};
}

PatchesSavedEvent readVerdicts(const HttpReply& reply) {
    const QJsonValue json = parseJson(reply.body);
    std::vector<PatchVM> verdicts;
    if (!reply.ok || json.isUndefined() || !read(elementsOf(json), verdicts))
        return {failure(reply.body)};
    return {{}, std::move(verdicts)};
}

ServerSyncCheckEvent readSyncTest(const HttpReply& reply) {
    if (!reply.ok)
        return {failure(reply.body)};
    const double number = reply.body.trimmed().toDouble();
    const bool fits = std::abs(number) <= std::numeric_limits<int>::max();
    return {{}, UploadSyncType{fits ? static_cast<int>(number) : 0}};
}

MyKestraneEvent readOutcome(const HttpReply& reply) {
    return reply.ok ? MyKestraneEvent() : failure(reply.body);
}

} // namespace tessary::ServiceReplies
