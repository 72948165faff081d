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
#include "services/database/DBQueryResult.h"

namespace tessary {

class SqlConnection;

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
    void updateLastConnectedForKnownAmp(const Amp& amp, QueryResultHandler<Amp> handler);
    void getAllSettings(QueryResultHandler<std::vector<Setting>> handler);
    void saveSingleSetting(const Setting& setting, QueryResultHandler<Setting> handler);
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
};

} // namespace tessary
