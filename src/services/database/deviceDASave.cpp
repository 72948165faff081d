// The two operations that change stored presets: the save, and the removal of duplicates.
#include "core/util/DateTimeUtil.h"
#include "core/util/MidiUtil.h"
#include "core/util/util.h"
#include "services/database/deviceDA.h"

namespace tessary {
namespace {

constexpr auto SAVE_LOG_PREFIX = "deviceDA.savePatch - ";

// Looked up by stage.index, so the names must stay in the order of the stages. They serve only the
// log text about missing devices.
constexpr PerStage<const char*> stageNames{"PreAmp",     "PowerAmp", "Cabinet", "Pedal",
                                           "Modulation", "Delay",    "Reverb"};

// A preset's rows as they were when its save was asked for, so that the preset may change while they wait.
class PatchRows {
public:
    // Reads the device of each stage without a check, so refuseLibrarySave must have let the
    // preset through first.
    PatchRows(const Patch& patch, bool uploaded);

    // Also replaces the row ids of newly inserted values, so rowId gives the final ids only after
    // this has succeeded.
    void write(SqlSession& db);

    // The log prefix of the step that `write` got to.
    const char* step() const { return _step; }
    // The row of the preset's nth parameter.
    int rowId(std::size_t n) const { return _values[n].rowId; }

private:
    struct DeviceRow {
        int deviceId;
        QString status;
    };

    // The rowId starts as the one the parameter had when the save was asked for, and changes if
    // writeValues has to insert a row.
    struct ValueRow {
        int rowId;
        int parameterId;
        double value;
    };

    void writePatch(SqlSession& db);
    void writeDevices(SqlSession& db);
    void writeValues(SqlSession& db);

    int _patchId;
    SqlParameters _columns;
    std::vector<DeviceRow> _devices;
    std::vector<ValueRow> _values;
    // Starts with the preset's own step, since writePatch comes first and doesn't set it. The
    // others move it on before their statements, so after an error it names the step that failed.
    const char* _step = SAVE_LOG_PREFIX;
};

// Goes stage by stage, then in each device's own order. The constructor and saveToLibrary both
// rely on this order to match the nth parameter with the nth row.
std::vector<ParameterPtr> parametersOf(const Patch& patch) {
    std::vector<ParameterPtr> parameters;
    for (const Stage& stage : stages)
        std::ranges::copy(patch.device(stage)->DeviceParameters, std::back_inserter(parameters));
    return parameters;
}

PatchRows::PatchRows(const Patch& patch, bool uploaded)
    : _patchId(patch.id),
      _columns{{":id", patch.id},
               {":name", util::trim(patch.name())},
               {":number", patch.number()},
               {":artist", util::trim(patch.artist())},
               {":track", util::trim(patch.track())},
               {":description", util::trim(patch.description())},
               {":modifiedUsing", patch.modifiedUsing()},
               {":dateModified", DateTimeUtil::getUniversalDateTimeString(patch.dateModified)},
               {":uploaded", uploaded ? 1 : 0},
               {":rowVersion", patch.rowVersion}} {
    // One row per stage, in the order of the stages.
    for (const Stage& stage : stages)
        _devices.push_back({patch.device(stage)->id, patch.device(stage)->status});
    for (const ParameterPtr& parameter : parametersOf(patch))
        _values.push_back({parameter->patchParamId, parameter->id, parameter->patchParamValue()});
}

void PatchRows::write(SqlSession& db) {
    // The preset's row goes first, so that an unknown id throws before devices or values are
    // written for it. All three steps share one transaction, so a save isn't kept in part.
    db.transaction([&] {
        writePatch(db);
        writeDevices(db);
        writeValues(db);
        // Set last, so that an error after the three steps, at the commit, is logged under its own
        // prefix.
        _step = "deviceDA.patchSaveCommitFault - ";
    });
}

void PatchRows::writePatch(SqlSession& db) {
    constexpr auto update = R"(
        UPDATE patch
        SET name = :name, number = :number, artist = :artist, track = :track, description = :description,
            deviceNameLastModified = :modifiedUsing, dateModified = :dateModified, uploaded = :uploaded,
            rowVersion = :rowVersion
        WHERE id = :id)";
    // The count is of rows matched, not of rows that differ: SQLite counts a row even if its new
    // values equal the old. Zero therefore means that the id doesn't exist.
    if (db.execute(update, _columns) == 0) {
        const QString message = "No preset has the id " + QString::number(_patchId);
        throw SqlException({message, message, ""});
    }
}

void PatchRows::writeDevices(SqlSession& db) {
    constexpr auto replace = R"(
        INSERT OR REPLACE INTO patchDevice (patchId, deviceId, status) VALUES (:patchId, :deviceId, :status))";
    // The ids to keep are bound as one JSON list, which json_each turns into rows, so the
    // statement is the same for any number of them.
    constexpr auto cleanUp = R"(
        DELETE FROM patchDevice WHERE patchId = :patchId AND deviceId NOT IN (SELECT value FROM json_each(:kept)))";

    _step = "deviceDA.savePatchDeviceErrorHandler - ";
    for (const DeviceRow& row : _devices)
        db.execute(replace, {{":patchId", _patchId}, {":deviceId", row.deviceId}, {":status", row.status}});
    _step = "deviceDA.removeUnusedDevicesFromPatchErrorHandler - ";
    // Takes away devices that the preset no longer uses. If device 9 has taken the place of device
    // 4, row 9 is written above and row 4 is removed here, as only 9 is in the list.
    db.execute(cleanUp, {{":patchId", _patchId}, {":kept", sqlIdList(_devices, &DeviceRow::deviceId)}});
}

void PatchRows::writeValues(SqlSession& db) {
    // A row id only counts while it names this preset's row, so that no save can touch another preset.
    constexpr auto update = R"(
        UPDATE patchParameter SET value = :value
        WHERE id = :id AND patchId = :patchId AND parameterId = :parameterId)";
    constexpr auto insert = R"(
        INSERT OR REPLACE INTO patchParameter (patchId, parameterId, value)
        VALUES (:patchId, :parameterId, :value))";
    constexpr auto cleanUp = R"(
        DELETE FROM patchParameter WHERE patchId = :patchId AND id NOT IN (SELECT value FROM json_each(:kept)))";

    _step = "deviceDA.savePatchParamErrorHandler - ";
    // By reference, because a new row id is written back into the list.
    for (ValueRow& row : _values) {
        const SqlParameters columns{
            {":patchId", _patchId}, {":parameterId", row.parameterId}, {":value", row.value}};
        // The insert has no :id, so the id is added only to the copy that the update uses.
        SqlParameters withId = columns;
        withId.push_back({":id", row.rowId});
        // A parameter that was never stored has no positive row id and goes straight to the
        // insert. One whose id fits no row of this preset and parameter changes zero rows and is
        // inserted too. Either way the new id replaces the old one.
        if (row.rowId <= 0 || db.execute(update, withId) == 0)
            row.rowId = db.insert(insert, columns);
    }
    _step = "deviceDA.removeUnusedPatchParametersFromPatchErrorHandler - ";
    // Must follow the loop: the list then holds the ids of the new rows, which would otherwise be
    // deleted again at once.
    db.execute(cleanUp, {{":patchId", _patchId}, {":kept", sqlIdList(_values, &ValueRow::rowId)}});
}

// An empty text means that the preset is complete. With no cabinet and no delay it is "Cabinet is
// null,Delay is null,". A null preset returns before its stages are looked at.
QString describeMissingDevices(const Patch* patch) {
    if (!patch)
        return "Patch is null";
    QString missing;
    for (const Stage& stage : stages) {
        if (!patch->device(stage))
            missing += QString(stageNames[stage.index]) + " is null,";
    }
    return missing;
}

QueryResult<PatchPtr> refusal(const QString& text) {
    return {DBQueryResult::QueryError, {}, SqlError{text, text}};
}

} // namespace

// With ZARN the preset goes to the amp as two messages, its contents and then the active preset,
// and nothing is stored. The handler is then called directly and setUploadedFlag plays no part.
// Any other destination means the library, after the checks.
void deviceDA::savePatch(const PatchPtr& patch, QueryResultHandler<PatchPtr> handler, bool setUploadedFlag,
                         PatchMode destination) {
    if (destination == PatchMode::ZARN) {
        _amp.sendMidiMsgByteArray(MidiUtil::BuildSysExForPatchSet(*patch), true);
        _amp.sendMidiMsgByteArray(MidiUtil::BuildSysExForActivePatchSet(*patch), true);
        handler({.data = patch});
    } else if (!refuseLibrarySave(patch, handler)) {
        saveToLibrary(patch, handler, setUploadedFlag);
    }
}

// True means that the handler has already been answered, so the caller must not go on. The check
// for missing parts comes first, since it also catches a null preset before its id is read.
bool deviceDA::refuseLibrarySave(const PatchPtr& patch, const QueryResultHandler<PatchPtr>& handler) {
    if (const QString missing = describeMissingDevices(patch.get()); !missing.isEmpty()) {
        const QString name = patch && !patch->name().isEmpty() ? "'" + patch->name() + "'" : "Patch";
        const QString text = "Missing PatchDevice data. " + name + " cannot be saved";
        // The list of missing stages goes only to the log; the handler gets the short text.
        _log.addLog(LOG_LEVEL_ERROR, SAVE_LOG_PREFIX + text, missing);
        handler(refusal(text));
        return true;
    }
    // The library's slots are fixed: a save only ever updates a row.
    if (patch->id == 0) {
        logError(SAVE_LOG_PREFIX, {.message = "Insert into Patch not allowed.", .stackTrace = Q_FUNC_INFO});
        util::ShowAlert("Error saving preset. Your changes have not been saved.", "ERROR");
        handler(refusal("Error - Insert into Patch not allowed."));
        return true;
    }
    return false;
}

// The new date is set before the rows are copied, or the old one would be stored. It is cut to
// whole seconds: 12:00:05.700 becomes 12:00:05.
void deviceDA::saveToLibrary(const PatchPtr& patch, const QueryResultHandler<PatchPtr>& handler,
                             bool uploaded) {
    // What the account service already has is no new change, and keeps its time.
    if (!uploaded)
        patch->dateModified = QDateTime::fromSecsSinceEpoch(Clock::dateTime().toSecsSinceEpoch());

    // Shared between the job, which writes the rows, and the completion, which reads the step and
    // the new ids after this method has returned.
    const auto rows = std::make_shared<PatchRows>(*patch, uploaded);
    const auto job = [rows](SqlSession& db) {
        rows->write(db);
        return NoData{};
    };
    // Holds on to the parameters as they are now. If a device is exchanged while the save waits,
    // the row ids still go to the parameters whose values were written.
    const auto done = [=, this, parameters = parametersOf(*patch)](const SqlOutcome<NoData>& outcome) {
        if (outcome.error) {
            logError(rows->step(), *outcome.error);
            return handler({DBQueryResult::QueryError, {}, outcome.error});
        }
        // Reached only after a successful save; after a failed one the parameters keep the row ids
        // they had.
        for (std::size_t n = 0; n < parameters.size(); ++n)
            parameters[n]->patchParamId = rows->rowId(n);
        handler({.data = patch});
    };
    _conn.run<NoData>(job, {this, done});
}

// Of the presets with the same number the one with the lowest id stays: of ids 3, 8 and 9 with
// number 12, presets 8 and 9 go, along with their values and devices.
void deviceDA::removeDuplicatePatches(Callback<> completion) {
    const auto counts = std::make_shared<std::vector<int>>();
    const auto job = [counts](SqlSession& db) {
        // GROUP BY puts all presets without a number into one group, so without the NULL test all
        // but one of them would be deleted.
        const std::string duplicates = R"(
            (SELECT id FROM patch WHERE number IS NOT NULL AND id NOT IN (SELECT min(id) FROM patch GROUP BY number)))";
        // The presets go last, since they are what tells the duplicates.
        for (const char* rows :
             {"patchParameter WHERE patchId", "patchDevice WHERE patchId", "patch WHERE id"})
            counts->push_back(db.execute("DELETE FROM " + std::string(rows) + " IN " + duplicates));
        return NoData{};
    };
    const auto done = [=, this](const SqlOutcome<NoData>& outcome) {
        // Logged before the error is looked at, because deletes that ran before a failure have
        // left their counts. If the second one throws, there is one count.
        for (const int count : *counts) {
            if (count > 0)
                _log.addLog(LOG_LEVEL_WARNING,
                            "deviceDA.removeDuplicatePatchesResultHandler rowsAffected == " +
                                QString::number(count),
                            "");
        }
        if (outcome.error)
            logError("deviceDA.removeDuplicatePatchesErrorHandler - ", *outcome.error);
        // Called after a failure too, which shows only in the log.
        completion();
    };
    _conn.run<NoData>(job, {this, done});
}

} // namespace tessary
