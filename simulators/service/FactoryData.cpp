/*
 * Reads the reference database that is built into the program as a Qt resource, and uses it in two
 * ways. The constructor copies the type of each device and the owner of each parameter into two
 * maps, and accepts() checks uploads against those without touching SQLite. presets() opens the
 * database anew on each call and builds the factory presets as JSON, from patches down to devices
 * and their parameters.
 */
#include "simulators/service/FactoryData.h"

#include <QJsonArray>
#include <QResource>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <set>

// The resource can't be named inside a namespace.
static QByteArray referenceDatabaseImage() {
    // A resource linked in from a static library is registered only through this call.
    Q_INIT_RESOURCE(database);
    return QResource(":/database/reference.db").uncompressedData();
}

namespace tessary {
namespace {

// Slots are numbered from 0 to 99.
constexpr int SLOT_COUNT = 100;
constexpr int AMP_FAMILY = 48;
// In the order of their numbers on the wire, from 1.
constexpr std::array<std::string_view, 7> DEVICE_TYPES{"PRE_AMP",    "POWER_AMP", "CABINET", "PEDAL",
                                                       "MODULATION", "DELAY",     "REVERB"};

// Opens an empty in-memory database and puts the image in its place. SQLite works on the buffer
// itself and not on a copy, so the bytes are kept in a member.
class ReferenceDatabase : public SQLite::Database {
public:
    ReferenceDatabase() : Database(":memory:", SQLite::OPEN_READWRITE) {
        sqlite3_deserialize(getHandle(), "main", reinterpret_cast<unsigned char*>(_image.data()),
                            _image.size(), _image.size(), SQLITE_DESERIALIZE_READONLY);
    }

private:
    QByteArray _image = referenceDatabaseImage();
};

// CABINET is at index 2 and gives 3. An unknown name gives 8, one past the last type.
int typeNumber(std::string_view type) {
    return static_cast<int>(std::ranges::find(DEVICE_TYPES, type) - DEVICE_TYPES.begin()) + 1;
}

// The order matters, because CloudLibrary compares these arrays element by element.
QJsonArray parametersOf(const SQLite::Database& database, int patchId, int deviceId) {
    SQLite::Statement row(database, "SELECT parameterId, value FROM patchParameter JOIN parameter ON "
                                    "parameter.id = parameterId WHERE patchId = ? AND deviceId = ? "
                                    "ORDER BY controlIndex");
    row.bind(1, patchId);
    row.bind(2, deviceId);
    QJsonArray parameters;
    while (row.executeStep())
        parameters.append(
            QJsonObject{{"ParameterId", row.getColumn(0).getInt()}, {"Value", row.getColumn(1).getDouble()}});
    return parameters;
}

QJsonArray devicesOf(const SQLite::Database& database, int patchId) {
    SQLite::Statement row(database, "SELECT deviceId, type, status = 'ON' FROM patchDevice JOIN device ON "
                                    "device.id = deviceId WHERE patchId = ?");
    row.bind(1, patchId);
    // Keyed by type, so that the devices come out in the order of their type numbers, whatever
    // order the rows have. A second device of the same type would replace the first.
    std::map<int, QJsonObject> byType;
    while (row.executeStep()) {
        const int deviceId = row.getColumn(0).getInt();
        const int type = typeNumber(row.getColumn(1).getText());
        byType[type] = {{"DeviceId", deviceId},
                        {"DeviceType", type},
                        {"IsOn", row.getColumn(2).getInt() == 1},
                        {"PatchParameterVMs", parametersOf(database, patchId, deviceId)}};
    }
    QJsonArray devices;
    for (const auto& [type, device] : byType)
        devices.append(device);
    return devices;
}

// A missing or non-numeric value reads as 0. Type numbers start at 1, so a device without a type
// never matches.
bool maps(const std::map<int, int>& map, const QJsonValue& key, const QJsonValue& value) {
    const auto found = map.find(key.toInt());
    return found != map.end() && found->second == value.toInt();
}

} // namespace

FactoryData::FactoryData() {
    const ReferenceDatabase database;
    for (SQLite::Statement row(database, "SELECT id, type FROM device"); row.executeStep();)
        _typeOfDevice[row.getColumn(0).getInt()] = typeNumber(row.getColumn(1).getText());
    for (SQLite::Statement row(database, "SELECT id, deviceId FROM parameter"); row.executeStep();)
        _deviceOfParameter[row.getColumn(0).getInt()] = row.getColumn(1).getInt();
}

std::vector<QJsonObject> FactoryData::presets() {
    const ReferenceDatabase database;
    std::vector<QJsonObject> presets;
    SQLite::Statement row(database, "SELECT id, number, name, dateCreated, dateModified FROM patch");
    while (row.executeStep()) {
        presets.push_back({{"Number", row.getColumn(1).getInt()},
                           {"Name", row.getColumn(2).getText()},
                           {"DateCreated", row.getColumn(3).getText()},
                           {"DateModified", row.getColumn(4).getText()},
                           {"DeviceNameLastModified", "Kestrane"},
                           {"FamilyId", AMP_FAMILY},
                           {"PatchDeviceVMs", devicesOf(database, row.getColumn(0).getInt())}});
    }
    return presets;
}

bool FactoryData::accepts(const QJsonObject& preset) const {
    const int slot = preset["Number"].toInt(-1);
    const QJsonArray devices = preset["PatchDeviceVMs"].toArray();
    std::set<int> types;
    for (const QJsonValue& device : devices) {
        if (!maps(_typeOfDevice, device["DeviceId"], device["DeviceType"]))
            return false;
        types.insert(device["DeviceType"].toInt());
        // Each parameter must belong to this very device and have a numeric value. One that is
        // left out goes unnoticed.
        for (const QJsonValue& parameter : device["PatchParameterVMs"].toArray()) {
            if (!maps(_deviceOfParameter, parameter["ParameterId"], device["DeviceId"]) ||
                !parameter["Value"].isDouble())
                return false;
        }
    }
    // Seven devices of seven distinct types mean one of each: two pedals and no delay make seven
    // devices but only six types. A missing number was read as -1 and fails here.
    return slot >= 0 && slot < SLOT_COUNT && devices.size() == std::ssize(DEVICE_TYPES) &&
           types.size() == DEVICE_TYPES.size();
}

} // namespace tessary
