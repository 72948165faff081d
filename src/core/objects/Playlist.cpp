#include "core/objects/Playlist.h"

namespace tessary {

Playlist::Playlist(int playlistId, QString playlistName, std::vector<TrackPtr> trackList)
    : id(playlistId), name(std::move(playlistName)), tracks(std::move(trackList)) {
    setCurrentTrackIndex(0);
}

void Playlist::setCurrentTrackIndex(int index) {
    dispatchEvent(EVENT_PLAYLIST_TRACK_CHANGED, {_currentTrackIndex, index});
    _currentTrackIndex = index;
    for (int position = 0; const TrackPtr& track : tracks)
        track->isCurrent = position++ == index;
}

} // namespace tessary
