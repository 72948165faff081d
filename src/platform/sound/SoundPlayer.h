// Plays one mp3 file: decodes it off the app's thread and feeds it to an output, block by block.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Worker.h"
#include "platform/sound/Mp3.h"
#include "platform/sound/SoundOutput.h"
#include "platform/time/Timer.h"

#include <deque>

namespace tessary {

// Positions are milliseconds into the song, whatever the speed.
class SoundPlayer : public EventDispatcher {
public:
    static constexpr EventType<> LOADED{"loaded"};
    static constexpr EventType<QString> LOAD_FAILED{"loadFailed"};
    // The song's last frame has been heard. The player has stopped, at position 0.
    static constexpr EventType<> COMPLETE{"soundComplete"};

    // The longest block, counted in frames in spite of its name.
    static constexpr std::int64_t BYTES_PER_CALLBACK = 4096;

    ~SoundPlayer() override { _loadStop.request_stop(); }

    // Stops, and drops the song that is loaded or loading.
    void unload();
    void load(const QString& path);
    bool isLoading() const { return _loadStop.stop_possible(); }
    bool isLoaded() const { return _sound != nullptr; }
    double length() const;

    // Asked during a load, it starts when the load ends.
    void play(double position);
    // The position stays where it is.
    void stop();
    bool isPlaying() const { return _playing; }
    double position() const;

    // Frames are repeated to slow the song down, so its pitch falls with its speed.
    void setSpeed(double speed) { _speed = speed; }
    // Heard at once, in what has been written ahead too.
    void setVolume(double volume);
    void setOutputName(const QString& name);

private:
    // Ties the output's count of frames to the song's, from the start of one block on.
    struct Block {
        std::int64_t outputFrame;
        double songFrame;
        double speed;
    };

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
    double _readFrame = 0;

    QString _outputName;
    std::unique_ptr<SoundOutput> _output;
    std::int64_t _framesWritten = 0;
    std::deque<Block> _unheardBlocks;
    Timer _feedTimer{this, &SoundPlayer::feed};
};

} // namespace tessary
