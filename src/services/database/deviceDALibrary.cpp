// Reading the catalogue and the library. The worker reads plain records; the objects are made on the app's
// thread, because a new parameter reports to the active preset.
#include "core/util/DateTimeUtil.h"
#include "platform/runtime/Trace.h"
#include "services/database/deviceDA.h"

#include <QScopedValueRollback>

#include <limits>

namespace tessary {
namespace {

// A device as the database holds it, with the definitions of its parameters. It is a template:
// makeDevice copies it for each preset that uses the device, so nothing here belongs to one
// preset.
struct StoredModel {
    Device device;
    std::vector<ParameterDefinition> parameters;
};

// The rowId is the id of the patchParameter row. It travels with the value into the Parameter, so
// that a later save can update that same row.
struct StoredValue {
    int parameterId;
    int rowId;
    double value;
};

struct StoredPatch {
    PatchRecord record;
    PatchLabel label;
    QString modifiedUsing;
};

struct StoredLibrary {
    std::vector<StoredModel> models;
    std::vector<StoredPatch> patches;
    // By the preset's id: each device's status, by its position in `models`, and the values.
    std::map<int, std::map<std::size_t, QString>> devices;
    // The values of all of a preset's devices lie in one list. They aren't split by device,
    // because makeDevice finds them by parameter id.
    std::map<int, std::vector<StoredValue>> values;
};

// Splitting an empty text would give a list with one empty code, so it is caught first. "1,2,5"
// gives three codes.
QStringList splitStepCodes(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(',');
}

// Each call on the row takes the next column, and a braced list is evaluated from left to right.
// The order here must therefore match the SELECT in readCatalogue; a swapped pair would put values
// into the wrong fields.
StoredModel readModel(SqlRow& row) {
    return {{.id = row.integer(),
             .name = row.text(),
             .description = row.text(),
             .type = row.text(),
             .deviceIndex = row.integer()}};
}

// Follows the column order of the parameter SELECT in readCatalogue. The device type isn't among
// the columns and is filled in there afterwards.
ParameterDefinition readParameter(SqlRow& row) {
    return {.id = row.integer(),
            .deviceId = row.integer(),
            .name = row.text(),
            .unit = row.text(),
            .min = row.integer(),
            .max = row.integer(),
            .step = row.real(),
            .controlType = row.text(),
            .defaultParamValue = row.real(),
            .controlIndex = row.integer(),
            .midiCode = row.integer(),
            .ctrlMin = row.integer(),
            .ctrlMax = row.integer(),
            .ctrlStep = row.real(),
            .stepCodes = splitStepCodes(row.text()),
            .type = row.text()};
}

// Most presets share their dates, and making a local date takes a look at the time zone's file.
using ParsedDates = std::map<QString, QDateTime>;

QDateTime readDate(SqlRow& row, ParsedDates& parsed) {
    // The text is taken from the row even when its date is already known, so the next read still
    // finds the right column.
    const auto [entry, isNew] = parsed.try_emplace(row.text());
    if (isNew)
        entry->second = DateTimeUtil::getDateFromUniversalDateTimeString(entry->first);
    return entry->second;
}

// The two dates are read one after the other, created before modified, and share the cache: a
// preset with the same text in both parses it once.
StoredPatch readPatch(SqlRow& row, ParsedDates& dates) {
    return {{.id = row.integer(),
             .rowVersion = row.text(),
             .dateCreated = readDate(row, dates),
             .dateModified = readDate(row, dates),
             .isUploaded = row.integer() != 0,
             .familyId = row.integer()},
            {.number = row.integer(),
             .name = row.text(),
             .description = row.text(),
             .artist = row.text(),
             .track = row.text()},
            row.text()};
}

// Gives the end iterator for an unknown id, which both callers check. The iterator's distance from
// the start also serves as the model's key in StoredLibrary.
auto findModel(std::vector<StoredModel>& models, int deviceId) {
    return std::ranges::find(models, deviceId, [](const StoredModel& model) { return model.device.id; });
}

std::vector<StoredModel> readCatalogue(SqlSession& db) {
    std::vector<StoredModel> models =
        db.select("SELECT id, name, description, type, deviceIndex FROM device ORDER BY type, deviceIndex",
                  {}, readModel);
    constexpr auto parameters = R"(
        SELECT id, deviceId, name, unit, min, max, step, controlType, defaultValue, controlIndex, midiCode,
               ctrlMin, ctrlMax, ctrlStep, stepCodes, type
        FROM parameter ORDER BY controlIndex)";
    // The rows come sorted by controlIndex across all devices, so appending them keeps each
    // model's own parameters in that order.
    for (ParameterDefinition& parameter : db.select(parameters, {}, readParameter)) {
        // A parameter whose device isn't in the catalogue is dropped.
        if (const auto model = findModel(models, parameter.deviceId); model != models.end()) {
            // Has to happen before the move below, which empties the definition.
            parameter.deviceType = model->device.type;
            model->parameters.push_back(std::move(parameter));
        }
    }
    return models;
}

// Each table is read by itself: joined, they would repeat a preset's texts and a model's for every value.
StoredLibrary readLibrary(SqlSession& db, const SqlParameters& ids) {
    // Among presets that share a number, the one with the lowest id comes first.
    constexpr auto patches = R"(
        SELECT id, rowVersion, dateCreated, dateModified, uploaded, familyId,
               number, name, description, artist, track, deviceNameLastModified
        FROM patch WHERE id BETWEEN :first AND :last ORDER BY number, id)";
    constexpr auto devices = R"(
        SELECT patchId, deviceId, status FROM patchDevice WHERE patchId BETWEEN :first AND :last)";
    // A NULL value is left out here, so makeDevice treats it like a value that was never stored
    // and takes the default.
    constexpr auto values = R"(
        SELECT patchId, parameterId, id, value FROM patchParameter
        WHERE patchId BETWEEN :first AND :last AND value IS NOT NULL)";

    ParsedDates dates;
    // The catalogue has to come first: the device rows below are stored by position in `models`,
    // which must not be reordered or shortened after that.
    StoredLibrary library{readCatalogue(db),
                          db.select(patches, ids, [&](SqlRow& row) { return readPatch(row, dates); })};
    db.forEachRow(devices, ids, [&](SqlRow& row) {
        // Taken in a statement of its own, so that the patch id is read before the device id, as
        // the SELECT lists them.
        const int patchId = row.integer();
        // Rows for devices outside the catalogue are passed over. A preset with nothing but such
        // rows gets no entry and is later left out.
        if (const auto model = findModel(library.models, row.integer()); model != library.models.end())
            library.devices[patchId][model - library.models.begin()] = row.text();
    });
    db.forEachRow(values, ids, [&](SqlRow& row) {
        std::vector<StoredValue>& stored = library.values[row.integer()];
        stored.push_back({.parameterId = row.integer(), .rowId = row.integer(), .value = row.real()});
    });
    return library;
}

// A parameter without a stored value gets its default.
DevicePtr makeDevice(const StoredModel& model, std::span<const StoredValue> values,
                     const ActivePatchSource& root) {
    // A copy for each call, so that presets with the same model don't share a device object.
    auto device = std::make_shared<Device>(model.device);
    device->DeviceParameters.reserve(model.parameters.size());
    for (const ParameterDefinition& definition : model.parameters) {
        // With a default of 5 and a stored value of 7 in row 41, the parameter gets 7 and row 41.
        // Without a stored value it gets 5 and no row id is passed.
        const auto stored = std::ranges::find(values, definition.id, &StoredValue::parameterId);
        device->DeviceParameters.push_back(
            stored == values.end()
                ? std::make_shared<Parameter>(definition, definition.defaultParamValue, &root)
                : std::make_shared<Parameter>(definition, stored->value, &root, stored->rowId));
    }
    return device;
}

} // namespace

// Passes makeDevice an empty list of values, so every parameter starts at its default.
void deviceDA::getAllDevices(QueryResultHandler<std::vector<DevicePtr>> handler) {
    run("deviceDA.getAllDevices - ", readCatalogue, handler,
        [this, handler](const std::vector<StoredModel>& models) {
            std::vector<DevicePtr> devices;
            for (const StoredModel& model : models)
                devices.push_back(makeDevice(model, {}, _root));
            handler({.data = std::move(devices)});
        });
}

void deviceDA::getAllPatches(QueryResultHandler<PatchList> handler) {
    // The bounds take in every possible id, so loading all presets and loading one share the same
    // queries.
    getPatchesWorker(handler, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Answers with a list of one preset, or an empty list if the id is unknown or the preset has no
// known device.
void deviceDA::getPatchById(QueryResultHandler<PatchList> handler, int id) {
    getPatchesWorker(handler, id, id);
}

void deviceDA::getPatchesWorker(const QueryResultHandler<PatchList>& handler, int firstId, int lastId) {
    // The ids are captured by value, as the job may run after this method has returned.
    const auto job = [=](SqlSession& db) {
        return readLibrary(db, {{":first", firstId}, {":last", lastId}});
    };
    // The library comes by value because the lookups with [] below need a map that may change.
    run("deviceDA.getPatchesWorker - ", job, handler, [this, handler](StoredLibrary library) {
        PatchList patches;
        for (const auto& [record, label, modifiedUsing] : library.patches) {
            // Tested with contains, since [] would add an empty entry and hide that the preset has
            // no devices.
            if (!library.devices.contains(record.id))
                continue;
            // The reference is to the preset itself, not to the list's pointer, so it stays valid
            // when the list grows.
            Patch& patch = *patches.emplace_back(std::make_shared<Patch>(record, label, modifiedUsing));
            for (const auto& [model, status] : library.devices[record.id]) {
                // A preset without stored values gets an empty list here, and so the defaults
                // throughout.
                DevicePtr device = makeDevice(library.models[model], library.values[record.id], _root);
                // The catalogue's description is dropped from a preset's device; the devices from
                // getAllDevices keep theirs.
                device->description = {};
                device->status = status;
                addDeviceToPatchWorker(patch, std::move(device));
            }
        }
        handler({.data = std::move(patches)});
    });
}

void deviceDA::addDeviceToPatchWorker(Patch& patch, DevicePtr device) {
    // The device's type decides its stage. An unknown type is logged and that device left out,
    // while the preset stays in the result with its other devices.
    const Stage* stage = findStage(device->type);
    if (!stage) {
        const QString problem = "addDeviceToPatchWorker - Unknown device type: " + device->type;
        trace("ERROR - " + problem);
        _log.addLog(LOG_LEVEL_ERROR, "deviceDA." + problem, "");
        return;
    }
    // Filling a preset from the database is no edit, so its change events are held back. The
    // earlier value of the flag returns at the end of the scope, whichever it was.
    const QScopedValueRollback silent(patch.preventPropertyChangeFiring, true);
    patch.setDevice(*stage, std::move(device));
    // Comes after setDevice, because it is the device just placed that is to count as the saved
    // one.
    patch.markDeviceSaved(*stage);
}

} // namespace tessary
