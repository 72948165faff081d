// An ordered list of tracks, one of which is the current one.
#pragma once

#include "core/objects/Track.h"
#include "platform/events/EventDispatcher.h"

namespace tessary {

struct TrackChange {
    int oldIndex;
    int newIndex;
};

class Playlist : public EventDispatcher {
public:
    // Dispatched before the index changes.
    static constexpr EventType<TrackChange> EVENT_PLAYLIST_TRACK_CHANGED{"EVENT_PLAYLIST_TRACK_CHANGED"};

    explicit Playlist(int playlistId = 0, QString playlistName = "", std::vector<TrackPtr> trackList = {});

    int currentTrackIndex() const { return _currentTrackIndex; }
    void setCurrentTrackIndex(int index);

    int id;
    QString name;
    std::vector<TrackPtr> tracks;

private:
    int _currentTrackIndex = 0;
};

using PlaylistPtr = std::shared_ptr<Playlist>;

} // namespace tessary
