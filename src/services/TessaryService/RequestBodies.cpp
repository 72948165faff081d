#include "services/TessaryService/RequestBodies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessary::RequestBodies {
namespace {

QJsonValue textOrNull(const QString& text) {
    return text.isNull() ? QJsonValue() : QJsonValue(text);
}

template <class Model>
QJsonArray arrayOf(const std::vector<Model>& models, QJsonObject (*write)(const Model&)) {
    QJsonArray array;
    for (const Model& model : models)
        array.append(write(model));
    return array;
}

QJsonObject parameterObject(const ParameterVM& parameter) {
    return {{"ParameterId", parameter.ParameterId}, {"Value", parameter.Value}};
}

QJsonObject deviceObject(const DeviceVM& device) {
    return {{"DeviceId", device.DeviceId},
            {"DeviceType", device.DeviceType},
            {"IsOn", device.IsOn},
            {"PatchParameterVMs", arrayOf(device.PatchParameterVMs, parameterObject)}};
}

QJsonObject patchObject(const PatchVM& patch) {
    return {{"Number", patch.Number},
            {"RowVersion", textOrNull(patch.RowVersion)},
            {"ServerSaveResult", textOrNull(patch.ServerSaveResult)},
            {"DateCreated", textOrNull(patch.DateCreated)},
            {"DateModified", textOrNull(patch.DateModified)},
            {"DeviceNameLastModified", textOrNull(patch.DeviceNameLastModified)},
            {"FamilyId", patch.FamilyId},
            {"Name", textOrNull(patch.Name)},
            {"PatchDeviceVMs", arrayOf(patch.PatchDeviceVMs, deviceObject)},
            {"PatchConflictStatus", static_cast<int>(patch.PatchConflictStatus)}};
}

QJsonObject logObject(const Log& log) {
    return {{"id", log.id},
            {"level", textOrNull(log.level)},
            {"message", textOrNull(log.message)},
            {"data", textOrNull(log.data)},
            {"timestamp", textOrNull(log.timestamp)}};
}

} // namespace

QByteArray tokenForm(const QString& userName, const QString& password) {
    return "grant_type=password&username=" + userName.toUtf8().toPercentEncoding() +
           "&password=" + password.toUtf8().toPercentEncoding();
}

QByteArray toJson(const std::vector<PatchVM>& patchVMs) {
    return QJsonDocument(arrayOf(patchVMs, patchObject)).toJson();
}

QByteArray toJson(const std::vector<Log>& logs) {
    return QJsonDocument(arrayOf(logs, logObject)).toJson();
}

QByteArray toJson(const RegistrationVM& registration) {
    return QJsonDocument(QJsonObject{{"Email", registration.Email},
                                     {"Password", registration.Password},
                                     {"ConfirmPassword", registration.ConfirmPassword},
                                     {"FirstName", registration.FirstName},
                                     {"LastName", registration.LastName}})
        .toJson();
}

} // namespace tessary::RequestBodies
