// Cuts the MIDI that comes from the amp into messages, and hands each to the part that deals with it.
#pragma once

#include "hub/AmpChanges.h"
#include "platform/Bytes.h"

#include <optional>

namespace tessary {

struct HubParts;

class MidiIn {
public:
    explicit MidiIn(HubParts& hub) : _hub(hub) {}

    // Missing bytes count as 0, and an unknown message ends the handling: nothing waits for the next call.
    void HandleMidiMsgBytes(ByteSpan midiBytes);
    bool handlingInput() const { return _handlingInput; }
    // Applies them to the active preset as if the amp had sent them again.
    void applyAgain(std::span<const AmpChanges::Edit> edits);

private:
    // Each gives the length of the message at the front, or nothing when it is none that the app knows.
    std::optional<std::size_t> handleMessage(ByteSpan bytes);
    std::optional<std::size_t> handleSysEx(ByteSpan bytes);

    void handleControlChange(int code, int value);
    // False for a number that means nothing.
    bool handleProgramChange(int program);
    void activatePatch(int index);

    HubParts& _hub;
    bool _handlingInput = false;
};

} // namespace tessary
