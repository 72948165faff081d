/*
 * Takes a song from a background decode to an output and derives the position from the output's
 * own count. `load` hands the result to `finishLoading`; `play` fills the output and starts the
 * timer, whose `feed` calls keep it full until the song has been heard or the output fails. While
 * an output is open, the position is `_songOrigin` plus what was played since `_outputOrigin`;
 * otherwise it is `_readFrame`, so `stop` saves the one into the other.
 */
#include "platform/sound/SoundPlayer.h"

#include <algorithm>
#include <cmath>

namespace tessary {
namespace {

// Short beside what the output is fed ahead, which it keeps nearly full.
constexpr Duration FEED_INTERVAL = 10ms;

} // namespace

void SoundPlayer::unload() {
    stop();
    // Comes after `stop`, which stores the old position here.
    _readFrame = 0;
    std::exchange(_loadStop, std::stop_source(std::nostopstate)).request_stop();
    // Even giving a song's memory back takes too long for the app's thread.
    if (_sound)
        _decoder.run<NoData>([sound = std::move(_sound)] { return NoData(); }, {});
}

void SoundPlayer::load(const QString& path) {
    unload();
    // A fresh source makes `isLoading` true. Its token belongs to this load alone, so a later
    // `unload` or `load` also discards a result that is already on its way.
    _loadStop = {};
    const std::stop_token dropped = _loadStop.get_token();
    _decoder.run<DecodedMp3>([path, dropped] { return decodeMp3(path, dropped); },
                             {this, [this, dropped](DecodedMp3 decoded) {
                                  if (!dropped.stop_requested())
                                      finishLoading(std::move(decoded));
                              }});
}

void SoundPlayer::finishLoading(DecodedMp3 decoded) {
    _loadStop = std::stop_source(std::nostopstate);
    _sound = std::move(decoded.sound);
    if (!_sound) {
        // Also forgets a `play` asked for during the load.
        unload();
        dispatchEvent(LOAD_FAILED, decoded.error);
        return;
    }
    // A `play` during the load left its place in `_readFrame`; now that the length is known,
    // `position` keeps it within the song.
    if (_playing)
        play(position());
    dispatchEvent(LOADED);
}

double SoundPlayer::length() const {
    return _sound ? static_cast<double>(_sound->frames.size()) / FRAMES_PER_MILLISECOND : 0;
}

// A seek keeps the output, which drops what it still holds of the old place; opening another would wait for
// the sound server again.
void SoundPlayer::play(double position) {
    const auto frame =
        static_cast<std::int64_t>(std::round(std::max(0.0, position) * FRAMES_PER_MILLISECOND));
    if (!isLoaded() || !_output || _output->hasFailed()) {
        stop();
        // Set after `stop`, which clears it. During a load this is only a note for
        // `finishLoading`, which calls `play` again.
        _playing = isLoaded() || isLoading();
        _readFrame = frame;
        if (!isLoaded())
            return;
        openOutput();
    } else {
        _output->clear();
    }
    _readFrame = _songOrigin = frame;
    // Ties the two counts together: after a seek to frame 88200 with 50000 written, an output
    // count of 50441 means that frame 88641 is heard.
    _outputOrigin = _framesWritten;
    fillOutput();
    _feedTimer.start(FEED_INTERVAL);
}

void SoundPlayer::openOutput() {
    _output = SoundSystem::open(_outputName);
    _output->setVolume(_volume);
    _output->setSpeed(_speed);
    _framesWritten = 0;
}

void SoundPlayer::stop() {
    // Must come before the output is dropped, as the output is asked for its count.
    _readFrame = static_cast<std::int64_t>(frameBeingHeard());
    _playing = false;
    _feedTimer.stop();
    _output.reset();
}

double SoundPlayer::position() const {
    const double heard = frameBeingHeard() * 1000 / FRAMES_PER_SECOND;
    // The output also counts the silence written after the song, so the position is held at the
    // length.
    return isLoaded() ? std::min(heard, length()) : heard;
}

void SoundPlayer::setSpeed(double speed) {
    _speed = speed;
    if (_output)
        _output->setSpeed(speed);
}

void SoundPlayer::setVolume(double volume) {
    _volume = static_cast<float>(volume);
    if (_output)
        _output->setVolume(_volume);
}

void SoundPlayer::setOutputName(const QString& name) {
    _outputName = name;
    if (_output) {
        stop();
        play(position());
    }
}

void SoundPlayer::feed() {
    // The end is judged by what is heard, not by what is written: silence is fed until the last
    // frame is out.
    if (_output->hasFailed()) {
        stop();
        dispatchEvent(OUTPUT_LOST);
    } else if (frameBeingHeard() < static_cast<double>(_sound->frames.size())) {
        fillOutput();
    } else {
        // Stopped and rewound before the event goes out, so that nothing here undoes what a
        // listener starts.
        stop();
        _readFrame = 0;
        dispatchEvent(COMPLETE);
    }
}

void SoundPlayer::fillOutput() {
    // Room for 11025 frames is filled with blocks of 4096, 4096 and 2833.
    for (std::int64_t room = _output->framesFree(); room > 0; room -= BYTES_PER_CALLBACK)
        writeBlock(std::min(room, BYTES_PER_CALLBACK));
}

// Silence follows the end of the song, as a device may hold back a buffer that isn't full.
void SoundPlayer::writeBlock(std::int64_t frameCount) {
    std::vector<SoundFrame> block(frameCount);
    const auto end = std::ssize(_sound->frames);
    // Past the end the bound is zero or negative, so nothing is copied and the block stays silent.
    for (std::int64_t i = 0; i < std::min(frameCount, end - _readFrame); ++i)
        block[i] = _sound->frame(_readFrame + i);
    _output->write(block);
    _readFrame += frameCount;
    _framesWritten += frameCount;
}

double SoundPlayer::frameBeingHeard() const {
    if (!_output)
        return static_cast<double>(_readFrame);
    // A count still short of `_outputOrigin` is taken as 0, so the position can't fall behind the
    // place sought.
    const double heard = _output->framesPlayed() - static_cast<double>(_outputOrigin);
    return static_cast<double>(_songOrigin) + std::max(0.0, heard);
}

} // namespace tessary
