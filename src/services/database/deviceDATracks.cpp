// The music player's tracks and playlists.
#include "services/database/deviceDA.h"

namespace tessary {
namespace {

// One row of the join in getPlaylist: the playlist's id and name are repeated with each of its
// tracks.
struct PlaylistRow {
    int playlistId;
    QString playlistName;
    Track track;
};

// The playlist's two columns come first, then the track's. Each read moves on by one column, so
// the statements must keep the order of the SELECT.
PlaylistRow readPlaylistRow(SqlRow& row) {
    PlaylistRow read{.playlistId = row.integer(), .playlistName = row.text()};
    read.track.id = row.integer();
    read.track.artist = row.text();
    read.track.title = row.text();
    read.track.album = row.text();
    read.track.trackLengthSeconds = row.integer();
    read.track.pathToFile = row.text();
    read.track.songUrl = row.text();
    read.track.songID = row.text();
    return read;
}

// The values for saveTrack's insert or update, told apart by the id. With id 0 the list starts
// with :type, which only the insert names; with id 12 it starts with :id, which only the update
// names. A track's type is thus fixed when it is first stored.
SqlParameters columnsOf(const Track& track) {
    // The kind comes from the object's real class, so a Recording held as a Track is still stored
    // as "REC".
    const QString type = dynamic_cast<const Recording*>(&track) ? "REC" : "TRK";
    return {track.id == 0 ? SqlParameter{":type", type} : SqlParameter{":id", track.id},
            {":artist", track.artist},
            {":track", track.track()},
            {":album", track.album},
            {":trackLength", track.trackLengthSeconds},
            {":path", track.pathToFile},
            {":libraryUrl", track.songUrl},
            {":libraryId", track.songID}};
}

} // namespace

void deviceDA::getPlaylist(int playlistId, QueryResultHandler<PlaylistPtr> handler) {
    // A playlist without tracks gives one row, and so one blank track, which the track library passes over.
    constexpr auto sql = R"(
        SELECT playlist.id, playlist.name, track.id, artist, track, album, trackLength, path, libraryUrl, libraryId
        FROM playlist
        LEFT JOIN playlistTrack ON playlistId = playlist.id
        LEFT JOIN track ON track.id = trackId
        WHERE playlist.id = :id ORDER BY position)";
    const auto job = [=](SqlSession& db) { return db.select(sql, {{":id", playlistId}}, readPlaylistRow); };
    // An unknown playlist id gives no rows, and the handler then gets an empty playlist whose id
    // and name were never set.
    run("deviceDA.getPlaylist - ", job, handler, [handler](const std::vector<PlaylistRow>& rows) {
        const auto playlist = std::make_shared<Playlist>();
        for (const PlaylistRow& row : rows) {
            // Each row carries the same id and name, so setting them again changes nothing.
            playlist->id = row.playlistId;
            playlist->name = row.playlistName;
            playlist->tracks.push_back(std::make_shared<Track>(row.track));
        }
        handler({.data = playlist});
    });
}

// Saves the tracks one after another: each success starts the call for the rest, and the first
// failure ends the chain. If the second of three fails, the first stays stored, the third isn't
// tried, and the handler gets the second one's error.
void deviceDA::saveTracks(std::vector<TrackPtr> tracks, QueryResultHandler<> handler) {
    // This is also how a successful chain ends, when no track is left. The handler is given to
    // `post`, not called from here.
    if (tracks.empty())
        return post({this, [handler] { handler({}); }});
    // Taken before the erase, which removes it from the list.
    const TrackPtr first = tracks.front();
    tracks.erase(tracks.begin());
    const auto saved = [this, rest = std::move(tracks), handler](const QueryResult<TrackPtr>& result) {
        if (result.ok())
            return saveTracks(rest, handler);
        _log.addLog(LOG_LEVEL_ERROR, "deviceDA.saveTracks", "");
        handler({DBQueryResult::QueryError, {}, result.error});
    };
    saveTrack(first, {this, saved});
}

void deviceDA::saveTrack(const TrackPtr& track, QueryResultHandler<TrackPtr> handler) {
    constexpr auto insert = R"(
        INSERT INTO track (type, artist, track, album, trackLength, path, libraryUrl, libraryId)
        VALUES (:type, :artist, :track, :album, :trackLength, :path, :libraryUrl, :libraryId))";
    constexpr auto update = R"(
        UPDATE track
        SET artist = :artist, track = :track, album = :album, trackLength = :trackLength, path = :path,
            libraryUrl = :libraryUrl, libraryId = :libraryId
        WHERE id = :id)";
    // The id and columns are copied now, so the job works on these values and doesn't touch the
    // track object.
    const auto job = [id = track->id, columns = columnsOf(*track)](SqlSession& db) {
        if (id == 0)
            return db.insert(insert, columns);
        db.execute(update, columns);
        return id;
    };
    // Gives a new track the id of its row, so that the next save updates this row and doesn't
    // insert a second one.
    run("deviceDA.saveTrack - ", job, handler, [track, handler](int id) {
        track->id = id;
        handler({.data = track});
    });
}

// Stores the position as given and moves no other track. getNextPlaylistPosition gives the one
// that puts a track at the end.
void deviceDA::addPlaylistTrack(int playlistId, int trackId, int position, QueryResultHandler<> handler) {
    changeRows(
        "deviceDA.addPlaylistTrack - ",
        "INSERT INTO playlistTrack (playlistId, trackId, position) VALUES (:playlistId, :trackId, :position)",
        {{":playlistId", playlistId}, {":trackId", trackId}, {":position", position}}, handler);
}

void deviceDA::getNextPlaylistPosition(int playlistId, QueryResultHandler<int> handler) {
    // One past the highest position, not the number of tracks: positions 0, 1 and 4 give 5.
    // Without tracks max is NULL, and so is the sum, which ifnull turns into 0.
    constexpr auto sql = "SELECT ifnull(max(position) + 1, 0) FROM playlistTrack WHERE playlistId = :id";
    const auto job = [=](SqlSession& db) {
        // A max without GROUP BY gives exactly one row, even for an empty playlist, so there is
        // always a first element.
        return db.select(sql, {{":id", playlistId}}, std::mem_fn(&SqlRow::integer))[0];
    };
    run("deviceDA.getNextPlaylistPosition - ", job, handler);
}

} // namespace tessary
