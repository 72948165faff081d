/*
 * Brings the songs that the user picks into the database and links them to the current playlist.
 * Songs from a phone's picker and mp3 files from a desktop's dialog meet in saveTracks(), which
 * queues them as a batch. One batch at a time runs through storeBatch(), linkTrack() and
 * trackLinked(), each step started by the answer to the one before, and endBatch() removes it and
 * starts the next.
 */
#include "services/practice/PlaylistManager.h"

#include "core/constants.h"
#include "core/enums/DeviceType.h"
#include "platform/runtime/Runtime.h"
#include "services/nativeextensions/SongPicker.h"

#include <QDir>
#include <QFileInfo>

namespace tessary {

void PlaylistManager::loadPlaylist(int playlistId) {
    dao->getPlaylist(playlistId, {this, &PlaylistManager::playlistLoaded});
}

void PlaylistManager::playlistLoaded(const QueryResult<PlaylistPtr>& result) {
    // A failed or empty answer leaves the earlier playlist current.
    if (!result.ok() || !result.data)
        return;
    _currentPlaylist = result.data;
    dispatchEvent(EVENT_PLAYLIST_LOADED, _currentPlaylist);
    _currentPlaylist->addEventListener(
        Playlist::EVENT_PLAYLIST_TRACK_CHANGED, this,
        [this](TrackChange change) { dispatchEvent(EVENT_PLAYLISTMANAGER_TRACK_CHANGED, change); });
}

void PlaylistManager::browseForTracksToAdd() {
    const DeviceType host = getDeviceType();
    if (host == DeviceType::WindowsPc || host == DeviceType::MacOSX) {
        Runtime::current().host().browseForFiles({"Select mp3s to add", "Music Files (*.mp3)", "*.mp3", true},
                                                 {this, &PlaylistManager::readFiles});
    } else if (isPhone(host)) {
        openSongPicker();
    }
}

void PlaylistManager::openSongPicker() {
    SongPicker& picker = SongPicker::instance();
    // songPickerClosed() brings the selector back, whether a song was chosen or the pick was
    // cancelled.
    if (isIOS(getDeviceType()))
        picker.hideOutputSelectorView();
    // An earlier pick may never have been answered.
    picker.removeEventListeners(this);
    picker.addEventListener(SongPickerEvent::SONG_CHOSEN, this, &PlaylistManager::addSong);
    picker.addEventListener(SongPickerEvent::CANCELLED_SONG_PICKER, this, &PlaylistManager::songPickerClosed);
    picker.pickSong();
}

void PlaylistManager::songPickerClosed() {
    SongPicker::instance().removeEventListeners(this);
    if (isIOS(getDeviceType()))
        SongPicker::instance().restoreOutputSelectorView();
}

void PlaylistManager::addSong(const SongRecord& song) {
    songPickerClosed();
    const auto track = std::make_shared<Track>();
    track->artist = song.artist;
    track->title = song.title;
    track->trackLengthSeconds = song.duration;
    track->songUrl = song.url;
    track->songID = song.ID;
    saveTracks({track});
}

void PlaylistManager::readFiles(const QStringList& paths) {
    // Captures a copy of the paths and nothing of the manager, as the worker runs it. Artwork is
    // dropped file by file, so a large selection doesn't hold all its pictures in memory.
    const auto describeAll = [paths] {
        std::vector<Mp3Description> descriptions;
        for (const QString& path : paths)
            descriptions.emplace_back(describeMp3(path)).artwork.clear();
        return descriptions;
    };
    _tagReader.run<std::vector<Mp3Description>>(
        describeAll, {this, [this, paths](const std::vector<Mp3Description>& descriptions) {
                          addFiles(paths, descriptions);
                      }});
}

// Relies on one description for each path, in the same order, which readFiles() provides even for
// a file that can't be read. Such a file is logged and the others go on.
void PlaylistManager::addFiles(const QStringList& paths, const std::vector<Mp3Description>& descriptions) {
    std::vector<TrackPtr> batch;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const Mp3Description& file = descriptions[i];
        // A null text means success; an empty text that isn't null would count as an error.
        if (!file.error.isNull()) {
            _log.addLog(LOG_LEVEL_ERROR, "PlaylistManager - " + file.error, {});
            continue;
        }
        Track& track = *batch.emplace_back(std::make_shared<Track>());
        track.artist = file.artist;
        track.title = file.title;
        track.album = file.album;
        // Whole seconds, cut as a phone's are, so that the length shown agrees with the player's.
        track.trackLengthSeconds = static_cast<int>(file.seconds);
        track.pathToFile = QDir::toNativeSeparators(QFileInfo(paths[i]).absoluteFilePath());
    }
    saveTracks(std::move(batch));
}

void PlaylistManager::saveTracks(std::vector<TrackPtr> tracksToAdd) {
    // An empty batch must not enter the queue, since linkTrack(0) takes for granted that there is
    // a first track.
    if (tracksToAdd.empty() || !dao)
        return;
    _batches.push_back(std::move(tracksToAdd));
    // A size of 1 means that nothing was under way. With 2 or more, endBatch() gets to the new
    // batch in its turn.
    if (_batches.size() == 1)
        storeBatch();
}

void PlaylistManager::storeBatch() {
    dao->saveTracks(_batches.front(), {this, [this](const QueryResult<>& stored) {
                                           // Without a current playlist the tracks are stored but
                                           // linked to nothing.
                                           stored.ok() && _currentPlaylist ? linkTrack(0) : endBatch();
                                       }});
}

// Asks for the position anew for each track, since the link before it has taken one. A failure
// ends the batch: links already made stay, the remaining tracks get none, and no update event is
// sent.
void PlaylistManager::linkTrack(std::size_t index) {
    const auto linked = [this, index](const QueryResult<>& link) {
        link.ok() ? trackLinked(index) : endBatch();
    };
    const auto linkAt = [this, index, linked](const QueryResult<int>& position) {
        if (position.ok())
            dao->addPlaylistTrack(_currentPlaylist->id, _batches.front()[index]->id, position.data,
                                  {this, linked});
        else
            endBatch();
    };
    dao->getNextPlaylistPosition(_currentPlaylist->id, {this, linkAt});
}

void PlaylistManager::trackLinked(std::size_t index) {
    // Reads the front batch, so it has to come before endBatch() removes it. In a batch of three,
    // indexes 0 and 1 go on to the next track and 2 ends the batch.
    _currentPlaylist->tracks = {_batches.front()[index]};
    if (index + 1 < _batches.front().size()) {
        linkTrack(index + 1);
        return;
    }
    endBatch();
    dispatchEvent(EVENT_CURRENT_PLAYLIST_UPDATED, _currentPlaylist);
}

void PlaylistManager::endBatch() {
    _batches.pop_front();
    if (!_batches.empty())
        storeBatch();
}

} // namespace tessary
