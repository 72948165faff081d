// Puts whole MIDI messages together from a stream of bytes that may be cut anywhere.
#pragma once

#include "platform/Bytes.h"

namespace tessary {

inline constexpr std::uint8_t START_OF_SYSEX = 0xF0;
inline constexpr std::uint8_t END_OF_SYSEX = 0xF7;

// Running status is written out. Real-time and system common messages mean nothing to the app and are
// dropped, as is a message that another one cuts short.
class MidiAssembler {
public:
    // A longer SysEx is dropped. The amp's longest has 173 bytes.
    static constexpr std::size_t MAX_SYSEX_LENGTH = 1024;

    // Returns the messages that these bytes complete.
    std::vector<Bytes> add(ByteSpan bytes);

private:
    // True when the byte completes `_message`.
    bool take(std::uint8_t byte);
    bool takeData(std::uint8_t byte);
    bool isNameText(std::uint8_t byte);
    bool inSysEx() const { return !_message.empty() && _message.front() == START_OF_SYSEX; }

    Bytes _message;
    std::uint8_t _runningStatus = 0;
    int _textBytesDue = 0;
};

} // namespace tessary
