// The track library: adds the songs that the user picks, stores them and knows the current playlist.
#pragma once

#include "platform/events/Worker.h"
#include "platform/sound/Mp3.h"
#include "services/database/deviceDA.h"
#include "services/nativeextensions/SongPickerEvent.h"

#include <deque>

namespace tessary {

class PlaylistManager : public EventDispatcher {
public:
    static constexpr EventType<PlaylistPtr> EVENT_PLAYLIST_LOADED{"EVENT_PLAYLIST_LOADED"};
    // New tracks are stored. In memory the playlist now holds the last of them alone.
    static constexpr EventType<PlaylistPtr> EVENT_CURRENT_PLAYLIST_UPDATED{"EVENT_CURRENT_PLAYLIST_UPDATED"};
    static constexpr EventType<TrackChange> EVENT_PLAYLISTMANAGER_TRACK_CHANGED{
        "EVENT_PLAYLISTMANAGER_TRACK_CHANGED"};

    // Files that can't be read go to `log`.
    explicit PlaylistManager(LogSink& log) : _log(log) {}

    // Null before the first load.
    const PlaylistPtr& currentPlaylist() const { return _currentPlaylist; }
    void loadPlaylist(int playlistId);
    // Opens the media picker of a phone, or the file dialog of Windows or macOS.
    void browseForTracksToAdd();
    // Stores new tracks and links them to the current playlist, after any batch that came before.
    void saveTracks(std::vector<TrackPtr> tracksToAdd);

    // Set when the database is open.
    deviceDA* dao = nullptr;

private:
    void playlistLoaded(const QueryResult<PlaylistPtr>& result);

    void openSongPicker();
    void songPickerClosed();
    void addSong(const SongRecord& song);
    void readFiles(const QStringList& paths);
    void addFiles(const QStringList& paths, const std::vector<Mp3Description>& descriptions);

    void storeBatch();
    void linkTrack(std::size_t index);
    void trackLinked(std::size_t index);
    void endBatch();

    LogSink& _log;
    PlaylistPtr _currentPlaylist;
    // The first is the one being stored.
    std::deque<std::vector<TrackPtr>> _batches;
    Worker _tagReader;
};

} // namespace tessary
