/*
 * Defines the functions through which the app picks and plays songs, and answers with status
 * events. A pick runs from the file dialog through a worker that reads the file to finishPick,
 * which sends the outcome. Playback loads a file only when the player doesn't already hold it, so
 * resuming is just playing from a position.
 */
#include "native/songpicker/NativeSongPicker.h"

#include <QUrl>

namespace tessary {

NativeSongPicker::NativeSongPicker(Host& host, const QString& filesDirectory)
    : _host(host), _artworkDirectory(filesDirectory + "/SongArtwork") {
    defineCommand("init", [this](const auto&) { _player.unload(); });
    defineCommand("pickSong", [this](const auto&) { pickSong(); });
    defineCommand("playSong", [this](const NativeArguments& arguments) {
        playSong(std::get<QString>(arguments.at(0)), numberAt(arguments, 1));
    });
    defineCommand("pauseSong", [this](const auto&) { _player.stop(); });
    define("getPlaybackPos", [this](const auto&) { return _player.position(); });
    defineCommand("setPlaybackPos",
                  [this](const auto& arguments) { setPlaybackPos(numberAt(arguments, 0)); });
    defineCommand("setVolume", [this](const auto& arguments) {
        _player.setVolume(std::clamp(numberAt(arguments, 0), 0.0, 1.0));
    });

    _player.addEventListener(SoundPlayer::COMPLETE, this, &NativeSongPicker::songFinished);
    // A song that can't be loaded also counts as finished, after its reason has been sent, so that
    // whoever waits for its end isn't left waiting.
    _player.addEventListener(SoundPlayer::LOAD_FAILED, this, [this](const QString& reason) {
        dispatchStatusEventAsync("songUnreadable", reason);
        songFinished();
    });
}

void NativeSongPicker::defineCommand(std::string name, std::function<void(const NativeArguments&)> command) {
    define(std::move(name), [command = std::move(command)](const NativeArguments& arguments) {
        command(arguments);
        return NativeValue();
    });
}

double NativeSongPicker::numberAt(const NativeArguments& arguments, std::size_t index) {
    // A missing argument throws here, which is why the unchecked index below is within range.
    const auto* whole = std::get_if<int>(&arguments.at(index));
    return whole ? *whole : std::get<double>(arguments[index]);
}

void NativeSongPicker::pickSong() {
    // A request made while a dialog or an import is under way is ignored. The flag stays set until
    // finishPick.
    if (!std::exchange(_picking, true))
        _host.browseForFiles({"Pick a song", "Songs (*.mp3)", "*.mp3"},
                             {this, &NativeSongPicker::pickerClosed});
}

void NativeSongPicker::pickerClosed(const QStringList& paths) {
    if (paths.isEmpty()) {
        // An empty result has neither record nor error, so only the cancellation is sent.
        finishPick({});
        return;
    }
    // The path and the directory are copied into the job, which therefore doesn't touch this
    // object from the worker's thread.
    _importer.run<ImportedSong>(std::bind_front(importSong, paths.front(), _artworkDirectory),
                                {this, &NativeSongPicker::finishPick});
}

void NativeSongPicker::finishPick(const ImportedSong& song) {
    _picking = false;
    // An error doesn't end the pick by itself: bad artwork sends "songUnreadable" and then
    // "songChosen", an unplayable file "songUnreadable" and then "cancelledSongPicker".
    if (!song.error.isNull())
        dispatchStatusEventAsync("songUnreadable", song.error);
    if (song.record.isNull()) {
        dispatchStatusEventAsync("cancelledSongPicker", "");
        return;
    }
    // The file may have changed since it was last played.
    _url.clear();
    dispatchStatusEventAsync("songChosen", song.record);
}

void NativeSongPicker::playSong(const QString& url, double position) {
    // The same address is loaded again if the player has let go of it, as after "init".
    if (url != _url || !(_player.isLoaded() || _player.isLoading())) {
        _url = url;
        _player.load(QUrl(url).toLocalFile());
    }
    _player.play(position);
}

void NativeSongPicker::setPlaybackPos(double position) {
    // While nothing plays the position is dropped, as playSong brings its own.
    if (_player.isPlaying())
        _player.play(position);
}

void NativeSongPicker::songFinished() {
    dispatchStatusEventAsync("songFinished", "");
}

} // namespace tessary
