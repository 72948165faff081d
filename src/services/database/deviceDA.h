// Every read and write of the local database. Operations run in the order issued and answer later, once
// each, through their callback; SQL errors also go to the error log.
#pragma once

#include "core/enums/PatchMode.h"
#include "core/objects/Amp.h"
#include "core/objects/HelpItem.h"
#include "core/objects/Log.h"
#include "core/objects/Patch.h"
#include "core/objects/PatchConflict.h"
#include "core/objects/Playlist.h"
#include "core/objects/Setting.h"
#include "platform/Bytes.h"
#include "platform/sql/SqlConnection.h"
#include "services/database/DBQueryResult.h"

namespace tessary {

// The way to the amp, for a preset that is saved there.
class AmpOutput {
public:
    virtual ~AmpOutput() = default;

    virtual void sendMidiMsgByteArray(ByteSpan msg, bool withResponse) = 0;
};

class deviceDA : public Owner {
public:
    // The parameters that are read report to `root`'s active preset.
    deviceDA(SqlConnection& openConn, LogSink& log, AmpOutput& amp, const ActivePatchSource& root);

    // The catalogue and the library
    void getAllDevices(QueryResultHandler<std::vector<DevicePtr>> handler);
    void getAllPatches(QueryResultHandler<PatchList> handler);
    void getPatchById(QueryResultHandler<PatchList> handler, int id);
    void removeDuplicatePatches(Callback<> completion = {});
    // To the amp: sends the preset and answers before it returns. To the library: one transaction.
    void savePatch(const PatchPtr& patch, QueryResultHandler<PatchPtr> handler, bool setUploadedFlag,
                   PatchMode destination);

    // Known amps, settings and help
    void getKnownAmps(QueryResultHandler<std::vector<Amp>> handler);
    void saveKnownAmp(const Amp& amp, QueryResultHandler<> handler);
    // Like `saveSingleSetting` without an id, this does nothing and never answers for an amp without a name.
    void updateLastConnectedForKnownAmp(const Amp& amp, QueryResultHandler<Amp> handler);
    void getAllSettings(QueryResultHandler<std::vector<Setting>> handler);
    void saveSingleSetting(const Setting& setting, QueryResultHandler<Setting> handler);
    // The whole setting, for one whose row is missing; an existing row takes its values.
    void saveNewSetting(const Setting& setting, QueryResultHandler<Setting> handler);
    void getHelpData(QueryResultHandler<std::vector<HelpItem>> handler);

    // The error log
    void saveLog(const Log& log, QueryResultHandler<> handler);
    void getAllLogs(QueryResultHandler<std::vector<Log>> handler);
    // Only the given rows go, so that nothing written since they were read is lost.
    void clearLog(const std::vector<Log>& uploaded);

    // Conflicts
    void getAllConflictPatches(QueryResultHandler<std::vector<PatchConflict>> handler);
    void upsertPatchConflict(const PatchConflict& conflict, QueryResultHandler<> handler);
    void setPatchConflictStatus(int slot, PatchConflictStatus newStatus, QueryResultHandler<> handler);
    void deletePatchConflict(const PatchConflict& conflict, QueryResultHandler<> handler);

    // Tracks and playlists
    void getPlaylist(int playlistId, QueryResultHandler<PlaylistPtr> handler);
    void saveTracks(std::vector<TrackPtr> tracks, QueryResultHandler<> handler);
    void saveTrack(const TrackPtr& track, QueryResultHandler<TrackPtr> handler);
    void addPlaylistTrack(int playlistId, int trackId, int position, QueryResultHandler<> handler);
    // One after the highest position stored.
    void getNextPlaylistPosition(int playlistId, QueryResultHandler<int> handler);

private:
    // Runs `job` on the worker and hands its result to `finish`, or logs its error and tells the handler.
    template <class Data, class Job, class Finish>
    void run(const char* logPrefix, Job job, const QueryResultHandler<Data>& handler, Finish finish);
    // The same for a job whose result is the answer.
    template <class Data, class Job>
    void run(const char* logPrefix, Job job, const QueryResultHandler<Data>& handler);
    // Runs one statement, which counts as failed when it changes no row.
    template <class Data>
    void changeRows(const char* logPrefix, const char* sql, SqlParameters parameters,
                    const QueryResultHandler<Data>& handler, Data data = {});
    void logError(const QString& logPrefix, const SqlError& error);

    void getPatchesWorker(const QueryResultHandler<PatchList>& handler, int firstId, int lastId);
    void addDeviceToPatchWorker(Patch& patch, DevicePtr device);
    bool refuseLibrarySave(const PatchPtr& patch, const QueryResultHandler<PatchPtr>& handler);
    void saveToLibrary(const PatchPtr& patch, const QueryResultHandler<PatchPtr>& handler, bool uploaded);

    SqlConnection& _conn;
    LogSink& _log;
    AmpOutput& _amp;
    const ActivePatchSource& _root;
};

template <class Data, class Job, class Finish>
void deviceDA::run(const char* logPrefix, Job job, const QueryResultHandler<Data>& handler, Finish finish) {
    using Result = std::invoke_result_t<Job, SqlSession&>;
    const auto done = [=, this](SqlOutcome<Result> outcome) {
        if (!outcome.error)
            return finish(std::move(outcome.result));
        logError(logPrefix, *outcome.error);
        handler({DBQueryResult::QueryError, {}, outcome.error});
    };
    _conn.run<Result>(std::move(job), {this, done});
}

template <class Data, class Job>
void deviceDA::run(const char* logPrefix, Job job, const QueryResultHandler<Data>& handler) {
    run(logPrefix, std::move(job), handler, [handler](Data data) { handler({.data = std::move(data)}); });
}

template <class Data>
void deviceDA::changeRows(const char* logPrefix, const char* sql, SqlParameters parameters,
                          const QueryResultHandler<Data>& handler, Data data) {
    const auto job = [sql, parameters = std::move(parameters)](SqlSession& db) {
        return db.execute(sql, parameters);
    };
    run(logPrefix, job, handler, [handler, data = std::move(data)](int changed) {
        handler({changed > 0 ? DBQueryResult::QueryOK : DBQueryResult::QueryError, data});
    });
}

} // namespace tessary
