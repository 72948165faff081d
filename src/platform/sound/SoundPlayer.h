// Plays one mp3 file: decodes it off the app's thread and feeds it to an output, block by block.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Worker.h"
#include "platform/sound/Mp3.h"
#include "platform/sound/SoundOutput.h"
#include "platform/time/Timer.h"

namespace tessary {

// Positions are milliseconds into the song, whatever the speed.
class SoundPlayer : public EventDispatcher {
public:
    static constexpr EventType<> LOADED{"loaded"};
    static constexpr EventType<QString> LOAD_FAILED{"loadFailed"};
    // The song's last frame has been heard. The player has stopped, at position 0.
    static constexpr EventType<> COMPLETE{"soundComplete"};
    // The output plays no more, as when the sound server has gone. The player has stopped where it was, and
    // the next `play` opens another.
    static constexpr EventType<> OUTPUT_LOST{"outputLost"};

    // The longest block, counted in frames in spite of its name.
    static constexpr std::int64_t BYTES_PER_CALLBACK = 4096;

    ~SoundPlayer() override { _loadStop.request_stop(); }

    // Stops, and drops the song that is loaded or loading.
    void unload();
    void load(const QString& path);
    bool isLoading() const { return _loadStop.stop_possible(); }
    bool isLoaded() const { return _sound != nullptr; }
    double length() const;

    // Asked during a load, it starts when the load ends. While playing, it goes on through the same output.
    void play(double position);
    // The position stays where it is.
    void stop();
    bool isPlaying() const { return _playing; }
    double position() const;

    // Frames are repeated to slow the song down, so its pitch falls with its speed. Both are heard at once,
    // in what has been written ahead too.
    void setSpeed(double speed);
    void setVolume(double volume);
    void setOutputName(const QString& name);

private:
    void openOutput();
    void finishLoading(DecodedMp3 decoded);
    void feed();
    void fillOutput();
    void writeBlock(std::int64_t frameCount);
    double frameBeingHeard() const;

    std::shared_ptr<const Sound> _sound;
    std::stop_source _loadStop{std::nostopstate};
    Worker _decoder;

    bool _playing = false;
    double _speed = 1;
    float _volume = 1;
    // The next frame of the song to be written.
    std::int64_t _readFrame = 0;

    QString _outputName;
    std::unique_ptr<SoundOutput> _output;
    std::int64_t _framesWritten = 0;
    // The output's count of frames at which the song's frame `_songOrigin` was written.
    std::int64_t _outputOrigin = 0;
    std::int64_t _songOrigin = 0;
    Timer _feedTimer{this, &SoundPlayer::feed};
};

} // namespace tessary
