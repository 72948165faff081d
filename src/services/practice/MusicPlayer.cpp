/*
 * Plays one track through either the phone's native player or the desktop's file player, behind
 * one set of calls for play, pause, seek, speed and volume, and reports changes as events. Play
 * requests go through resume(), which starts at _pausePosition or, when a desktop file isn't
 * ready, leaves _playWhenLoaded for fileLoaded() to act on. From then on a timer reports the
 * position until a pause, a new load or the loss of the output stops it.
 */
#include "services/practice/MusicPlayer.h"

#include "core/constants.h"
#include "core/util/util.h"

#include <cmath>

namespace tessary {
namespace {

constexpr Duration PROGRESS_INTERVAL = 50ms;

bool isAllowedSpeed(double speed) {
    return speed >= MusicPlayer::PLAYBACK_SPEED_MIN && speed <= MusicPlayer::PLAYBACK_SPEED_MAX;
}

} // namespace

MusicPlayer::MusicPlayer(LogSink& log) : _log(log) {
    if (isPhone(_deviceType)) {
        _phone.emplace();
        _phone->addEventListener(SongPickerEvent::SONG_FINISHED, this, &MusicPlayer::trackEnded);
        _phone->addEventListener(SongPickerEvent::SONG_UNREADABLE, this, &MusicPlayer::logUnreadableSong);
    } else {
        _file.addEventListener(SoundPlayer::LOADED, this, &MusicPlayer::fileLoaded);
        _file.addEventListener(SoundPlayer::COMPLETE, this, &MusicPlayer::trackEnded);
        _file.addEventListener(SoundPlayer::LOAD_FAILED, this, &MusicPlayer::logUnreadableSong);
        _file.addEventListener(SoundPlayer::OUTPUT_LOST, this, &MusicPlayer::outputLost);
    }
}

void MusicPlayer::loadTrack(TrackPtr trackToLoad) {
    if (!trackToLoad)
        return;
    _currentTrack = std::move(trackToLoad);
    load(false);
}

void MusicPlayer::load(bool playWhenLoaded) {
    _pausePosition = 0;
    _position = 0;
    _progressTimer.stop();
    if (_phone) {
        // The native player has no loading step here: the length comes from the track itself, and
        // the loaded event goes out at once.
        _length = _currentTrack->trackLengthSeconds * 1000.0;
        dispatchEvent(EVENT_TRACK_LOADED);
        if (isPlaying())
            play();
        if (playbackSpeed() != PLAYBACK_SPEED_MAX)
            setPlaybackSpeed(PLAYBACK_SPEED_MAX);
        return;
    }
    _playWhenLoaded = playWhenLoaded;
    if (_currentTrack->pathToFile.isEmpty())
        _file.unload();
    else
        _file.load(_currentTrack->pathToFile);
}

void MusicPlayer::fileLoaded() {
    _length = std::ceil(_file.length());
    _position = 0;
    dispatchEvent(EVENT_TRACK_LOADED);
    // The exchange stands first so that the flag is cleared even when the player is already
    // playing. The reload must not be forced, or resume() would load the file again and end up
    // back here without end.
    if (std::exchange(_playWhenLoaded, false) || isPlaying())
        play(nullptr, false);
}

void MusicPlayer::play(TrackPtr trackToPlay, bool forceReload) {
    if (trackToPlay)
        _currentTrack = std::move(trackToPlay);
    if (!resume(forceReload))
        return;
    dispatchEvent(EVENT_STATUS_CHANGED);
    dispatchEvent(EVENT_TRACK_START);
}

void MusicPlayer::playPause() {
    if (isPlaying())
        pause();
    else if (!resume(false))
        return;
    dispatchEvent(EVENT_STATUS_CHANGED);
    // Gives a resumed song its speed again. After a pause this does nothing, because
    // setPlaybackSpeed() acts only while playing.
    setPlaybackSpeed(playbackSpeed());
}

// False when there is nothing to play.
bool MusicPlayer::resume(bool forceReload) {
    if (!_currentTrack) {
        util::ShowAlert("There is no track loaded.", "Cannot Play");
        return false;
    }
    if (_phone || (_file.isLoaded() && !forceReload)) {
        // The status changes after the start, because startAt() reads it to tell a seek from a
        // start. Set earlier, a phone song paused at 42000 would get a new position but no
        // playSong().
        startAt(_pausePosition);
        _status = MusicPlayerStatus::Playing;
    } else if (_file.isLoading() && !forceReload) {
        _playWhenLoaded = true;
    } else {
        load(true);
    }
    return true;
}

void MusicPlayer::pause() {
    if (_phone) {
        _pausePosition = static_cast<int>(_phone->getPlaybackPos());
        _phone->pauseSong();
    } else if (_file.isPlaying()) {
        _pausePosition = static_cast<int>(_file.position());
        clearChannelAndDynamicSound();
    }
    _position = _pausePosition;
    // Otherwise a file that is still loading would start to play after the pause.
    _playWhenLoaded = false;
    _progressTimer.stop();
    _status = MusicPlayerStatus::Paused;
}

// The sound server has gone. The song stops where it was, and the next play opens the output again.
void MusicPlayer::outputLost() {
    _pausePosition = static_cast<int>(_file.position());
    _position = _pausePosition;
    _playWhenLoaded = false;
    _progressTimer.stop();
    _status = MusicPlayerStatus::Paused;
    dispatchEvent(EVENT_STATUS_CHANGED);
}

void MusicPlayer::searchTo(int trackPosInMilliSecs) {
    if (isPlaying()) {
        startAt(trackPosInMilliSecs);
        return;
    }
    // Nothing sounds yet; the next resume() starts from this position.
    _position = _pausePosition = trackPosInMilliSecs;
    dispatchEvent(EVENT_PLAY_PROGRESS, _position);
}

// Serves both a start and a seek during play. On a phone, position 0 starts the song afresh, a
// later position moves a song that is playing, and a paused or finished song is started again at
// that position.
void MusicPlayer::startAt(int position) {
    // A song that has played to its end no longer moves to a position.
    const bool finished = std::exchange(_songFinished, false);
    if (_phone) {
        _phone->setVolume(_appliedVolume);
        if (position <= 0) {
            _phone->playSong(_currentTrack->songUrl);
            setPlaybackSpeed(playbackSpeed());
        } else if (isPlaying() && !finished) {
            _phone->setPlaybackPos(position);
        } else {
            _phone->playSong(_currentTrack->songUrl, position);
        }
    } else {
        _pausePosition = position;
        _file.play(position);
    }
    // It keeps its beat, or a finger that drags the position along would never see any progress.
    if (!_progressTimer.running())
        _progressTimer.start(PROGRESS_INTERVAL);
}

void MusicPlayer::reportProgress() {
    if (!_phone && !_file.isPlaying())
        return;
    // After the end the last position is kept and reported on, until startAt() clears the flag.
    if (!_songFinished)
        _position = _phone ? _phone->getPlaybackPos() : _file.position();
    dispatchEvent(EVENT_PLAY_PROGRESS, _position);
}

void MusicPlayer::trackEnded() {
    _songFinished = true;
    // The next resume starts from the beginning.
    _pausePosition = 0;
    dispatchEvent(EVENT_STATUS_CHANGED);
    dispatchEvent(EVENT_TRACK_COMPLETE);
}

// Rounds to the nearest tenth: 0.75 becomes 7.5 tenths and then 8, a speed of 0.8.
void MusicPlayer::setPlaybackSpeed(double newPlaybackSpeed) {
    if (isPlaying() && isAllowedSpeed(newPlaybackSpeed))
        changeSpeed(static_cast<int>(std::lround(newPlaybackSpeed * 10)));
}

// Whole tenths keep repeated steps exact. One step down from 5 gives 0.4 and one up from 10 gives
// 1.1; both are out of range and change nothing.
void MusicPlayer::changeSpeed(int tenths) {
    if (!isAllowedSpeed(tenths / 10.0))
        return;
    _speedTenths = tenths;
    _file.setSpeed(playbackSpeed());
    dispatchEvent(EVENT_SPEED_CHANGED, playbackSpeed());
    if (isIOS(_deviceType))
        _phone->setPlaybackRate(playbackSpeed());
}

void MusicPlayer::setVolume(double newVolume) {
    _volume = newVolume;
    applyVolume(_volume);
}

void MusicPlayer::muteOnOff() {
    _muted = !_muted;
    applyVolume(_muted ? 0 : _volume);
}

void MusicPlayer::applyVolume(double volume) {
    // Kept because startAt() hands it to the phone's player at each start or seek.
    _appliedVolume = volume;
    if (_phone)
        _phone->setVolume(volume);
    else
        _file.setVolume(volume);
}

void MusicPlayer::startIOSAudioSession(int x, int y, int width, int height) {
    // The platform is tested first, so the flag can become true on iOS alone. The two methods
    // below rely on that when they use _phone without a test of their own.
    if (isIOS(_deviceType) && !std::exchange(_outputSelectorIsSetUp, true))
        _phone->setupApplicationAudio(x, y, width, height);
}

void MusicPlayer::hideIOSAudioOutputSelector() {
    if (_outputSelectorIsSetUp)
        _phone->hideOutputSelectorView();
}

void MusicPlayer::restoreIOSAudioOutputSelector() {
    if (_outputSelectorIsSetUp)
        _phone->restoreOutputSelectorView();
}

std::vector<BluetoothDevice> MusicPlayer::getPairedDevices(bool forceRefresh) {
    if (_deviceType != DeviceType::Android)
        return {};
    // An empty list is remembered too; only `forceRefresh` asks the phone again.
    if (!_pairedDevices || forceRefresh)
        _pairedDevices = _phone->getPairedDevices();
    return *_pairedDevices;
}

void MusicPlayer::logUnreadableSong(const QString& reason) {
    _log.addLog(LOG_LEVEL_ERROR, "MusicPlayer - " + reason, {});
}

} // namespace tessary
