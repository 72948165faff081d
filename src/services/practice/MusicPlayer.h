// Plays the track that the guitarist practises with: natively on a phone, from its mp3 file on a desktop.
#pragma once

#include "core/enums/DeviceType.h"
#include "core/objects/Log.h"
#include "core/objects/Track.h"
#include "platform/sound/SoundPlayer.h"
#include "services/nativeextensions/SongPicker.h"

namespace tessary {

enum class MusicPlayerStatus { Playing, Paused };

inline constexpr auto musicPlayerStatuses =
    CStringUtils::InitEnumConstants<MusicPlayerStatus>("Playing", "Paused");

class MusicPlayer : public EventDispatcher {
public:
    static constexpr EventType<> EVENT_TRACK_LOADED{"EVENT_TRACK_LOADED"};
    static constexpr EventType<> EVENT_TRACK_START{"EVENT_TRACK_START"};
    // The status is still `Playing`; it is for the listener to pause.
    static constexpr EventType<> EVENT_TRACK_COMPLETE{"EVENT_TRACK_COMPLETE"};
    static constexpr EventType<> EVENT_STATUS_CHANGED{"EVENT_STATUS_CHANGED"};
    // The position in milliseconds.
    static constexpr EventType<double> EVENT_PLAY_PROGRESS{"EVENT_PLAY_PROGRESS"};
    static constexpr EventType<double> EVENT_SPEED_CHANGED{"EVENT_SPEED_CHANGED"};

    static constexpr double PLAYBACK_SPEED_MIN = 0.5;
    static constexpr double PLAYBACK_SPEED_MAX = 1;

    // Songs that can't be read go to `log`. Throws on a phone that has no song picker extension.
    explicit MusicPlayer(LogSink& log);

    MusicPlayerStatus status() const { return _status; }
    bool isPlaying() const { return _status == MusicPlayerStatus::Playing; }
    const TrackPtr& currentTrack() const { return _currentTrack; }
    double currentTrackPosMilliseconds() const { return _position; }
    double currentTrackPosSeconds() const { return _position / 1000; }
    double totalTrackTimeMilliseconds() const { return _length; }
    double totalTrackTimeSeconds() const { return _length / 1000; }

    // The status stays: a track that is loaded while another plays, plays.
    void loadTrack(TrackPtr trackToLoad);
    void play(TrackPtr trackToPlay = nullptr, bool forceReload = true);
    void playPause();
    void searchTo(int trackPosInMilliSecs);
    // Desktop only: releases the output.
    void clearChannelAndDynamicSound() { _file.stop(); }

    double playbackSpeed() const { return _speedTenths / 10.0; }
    void speedUpPlayback() { changeSpeed(_speedTenths + 1); }
    void slowDownPlayback() { changeSpeed(_speedTenths - 1); }
    // Only while playing.
    void setPlaybackSpeed(double newPlaybackSpeed);

    double volume() const { return _volume; }
    // It is heard at once, muted or not.
    void setVolume(double newVolume);
    void muteOnOff();

    // iOS only. The rectangle is the output selector's, and only the first one counts.
    void startIOSAudioSession(int x, int y, int width, int height);
    void hideIOSAudioOutputSelector();
    void restoreIOSAudioOutputSelector();
    // Android only.
    std::vector<BluetoothDevice> getPairedDevices(bool forceRefresh = false);

private:
    void load(bool playWhenLoaded);
    void fileLoaded();
    bool resume(bool forceReload);
    void pause();
    void outputLost();
    void startAt(int position);
    void reportProgress();
    void trackEnded();
    void changeSpeed(int tenths);
    void applyVolume(double volume);
    void logUnreadableSong(const QString& reason);

    LogSink& _log;
    const DeviceType _deviceType = getDeviceType();
    // A phone plays through the one, a desktop through the other.
    std::optional<SongPicker> _phone;
    SoundPlayer _file;

    MusicPlayerStatus _status = MusicPlayerStatus::Paused;
    TrackPtr _currentTrack;
    bool _playWhenLoaded = false;
    bool _songFinished = false;
    int _pausePosition = 0;
    double _position = 0;
    double _length = 0;
    Timer _progressTimer{this, &MusicPlayer::reportProgress};

    int _speedTenths = 10;
    double _volume = 1;
    double _appliedVolume = 1;
    bool _muted = false;

    bool _outputSelectorIsSetUp = false;
    std::optional<std::vector<BluetoothDevice>> _pairedDevices;
};

} // namespace tessary
