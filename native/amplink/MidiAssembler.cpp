#include "native/amplink/MidiAssembler.h"

#include <utility>

namespace tessary {
namespace {

constexpr std::uint8_t FIRST_STATUS = 0x80;
constexpr std::uint8_t FIRST_REAL_TIME = 0xF8;

std::size_t channelMessageLength(std::uint8_t status) {
    const bool programChangeOrPressure = status >= 0xC0 && status < 0xE0;
    return programChangeOrPressure ? 2 : 3;
}

} // namespace

std::vector<Bytes> MidiAssembler::add(ByteSpan bytes) {
    std::vector<Bytes> messages;
    for (const std::uint8_t byte : bytes) {
        if (take(byte))
            messages.push_back(std::exchange(_message, {}));
    }
    return messages;
}

bool MidiAssembler::take(std::uint8_t byte) {
    if (byte >= FIRST_REAL_TIME)
        return false;
    if ((inSysEx() && isNameText(byte)) || byte < FIRST_STATUS)
        return takeData(byte);
    if (byte == END_OF_SYSEX && inSysEx()) {
        _message.push_back(byte);
        return true;
    }

    _message.clear();
    _textBytesDue = 0;
    _runningStatus = byte < START_OF_SYSEX ? byte : 0;
    if (byte == START_OF_SYSEX)
        _message.push_back(byte);
    return false;
}

bool MidiAssembler::takeData(std::uint8_t byte) {
    if (inSysEx()) {
        _message.push_back(byte);
        if (_message.size() == MAX_SYSEX_LENGTH)
            _message.clear();
        return false;
    }
    if (_runningStatus == 0)
        return false;
    if (_message.empty())
        _message = {_runningStatus};
    _message.push_back(byte);
    return _message.size() == channelMessageLength(_runningStatus);
}

// Preset names are UTF-8, whose bytes MIDI would take for status bytes that cut the SysEx short. The two can
// be told apart because a character never starts with a status byte of channel 1 that the amp uses.
bool MidiAssembler::isNameText(std::uint8_t byte) {
    const bool continues = _textBytesDue > 0 && (byte & 0xC0) == 0x80;
    const bool starts = byte >= 0xC2 && byte < START_OF_SYSEX;
    if (starts)
        _textBytesDue = byte < 0xE0 ? 1 : 2;
    else
        _textBytesDue = continues ? _textBytesDue - 1 : 0;
    return starts || continues;
}

} // namespace tessary
