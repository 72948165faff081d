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
    _readFrame = 0;
    std::exchange(_loadStop, std::stop_source(std::nostopstate)).request_stop();
    // Even giving a song's memory back takes too long for the app's thread.
    if (_sound)
        _decoder.run<NoData>([sound = std::move(_sound)] { return NoData(); }, {});
}

void SoundPlayer::load(const QString& path) {
    unload();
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
        unload();
        dispatchEvent(LOAD_FAILED, decoded.error);
        return;
    }
    if (_playing)
        play(position());
    dispatchEvent(LOADED);
}

double SoundPlayer::length() const {
    return _sound ? static_cast<double>(_sound->frames.size()) / FRAMES_PER_MILLISECOND : 0;
}

void SoundPlayer::play(double position) {
    stop();
    _readFrame = std::round(std::max(0.0, position) * FRAMES_PER_MILLISECOND);
    _playing = isLoaded() || isLoading();
    if (!isLoaded())
        return;
    _output = SoundSystem::open(_outputName);
    _output->setVolume(_volume);
    fillOutput();
    _feedTimer.start(FEED_INTERVAL);
}

void SoundPlayer::stop() {
    _readFrame = frameBeingHeard();
    _playing = false;
    _feedTimer.stop();
    _output.reset();
    _framesWritten = 0;
    _unheardBlocks.clear();
}

double SoundPlayer::position() const {
    const double heard = frameBeingHeard() * 1000 / FRAMES_PER_SECOND;
    return isLoaded() ? std::min(heard, length()) : heard;
}

void SoundPlayer::setVolume(double volume) {
    _volume = static_cast<float>(volume);
    if (_output)
        _output->setVolume(_volume);
}

void SoundPlayer::setOutputName(const QString& name) {
    _outputName = name;
    if (_output)
        play(position());
}

void SoundPlayer::feed() {
    if (frameBeingHeard() < static_cast<double>(_sound->frames.size())) {
        fillOutput();
        return;
    }
    stop();
    _readFrame = 0;
    dispatchEvent(COMPLETE);
}

void SoundPlayer::fillOutput() {
    const std::int64_t played = _output->framesPlayed();
    while (_unheardBlocks.size() > 1 && _unheardBlocks[1].outputFrame <= played)
        _unheardBlocks.pop_front();
    for (std::int64_t room = _output->framesFree(); room > 0; room -= BYTES_PER_CALLBACK)
        writeBlock(std::min(room, BYTES_PER_CALLBACK));
}

// Silence follows the end of the song, as a device may hold back a buffer that isn't full.
void SoundPlayer::writeBlock(std::int64_t frameCount) {
    _unheardBlocks.push_back({_framesWritten, _readFrame, _speed});
    std::vector<SoundFrame> block(frameCount);
    for (SoundFrame& frame : block) {
        if (const auto index = static_cast<std::size_t>(_readFrame); index < _sound->frames.size())
            frame = _sound->frame(index);
        _readFrame += _speed;
    }
    _output->write(block);
    _framesWritten += frameCount;
}

double SoundPlayer::frameBeingHeard() const {
    if (_unheardBlocks.empty())
        return _readFrame;
    const std::int64_t played = _output->framesPlayed();
    const Block& block = *std::prev(std::ranges::upper_bound(_unheardBlocks.begin() + 1, _unheardBlocks.end(),
                                                             played, {}, &Block::outputFrame));
    return block.songFrame + static_cast<double>(played - block.outputFrame) * block.speed;
}

} // namespace tessary
