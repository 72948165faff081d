#include "hub/MidiIn.h"

#include "core/util/MidiUtil.h"
#include "core/util/util.h"
#include "hub/HubParts.h"

#include <QScopedValueRollback>

namespace tessary {

using namespace MidiCodes;

namespace {

bool startsWith(ByteSpan bytes, std::initializer_list<int> opening) {
    return bytes.size() >= opening.size() && std::ranges::equal(bytes.first(opening.size()), opening);
}

} // namespace

void MidiIn::HandleMidiMsgBytes(ByteSpan midiBytes) {
    const QScopedValueRollback handling(_handlingInput, true);
    do {
        const std::optional<std::size_t> length = handleMessage(midiBytes);
        if (!length)
            return;
        midiBytes = midiBytes.subspan(std::min(*length, midiBytes.size()));
    } while (!midiBytes.empty());
    _hub.queue.continueAfterDump();
}

std::optional<std::size_t> MidiIn::handleMessage(ByteSpan bytes) {
    const int first = MidiUtil::byteAt(bytes, 1);
    const int second = MidiUtil::byteAt(bytes, 2);
    switch (MidiUtil::byteAt(bytes, 0)) {
    case COM_MIDI_MsgType_ControlChange:
        handleControlChange(first, second);
        return COM_MIDI_MsgType_ControlChange_MsgLength;
    case COM_MIDI_MsgType_Tuner:
        _hub.tuner.handleTunerEvent(first, second);
        return COM_MIDI_MsgType_Tuner_MsgLength;
    case COM_MIDI_MsgType_PatchChange:
        if (!handleProgramChange(first))
            return std::nullopt;
        return COM_MIDI_MsgType_PatchChange_MsgLength;
    default:
        return handleSysEx(bytes);
    }
}

// The maker's id may come without its leading zero. Such a message means nothing, but what follows it does.
std::optional<std::size_t> MidiIn::handleSysEx(ByteSpan bytes) {
    if (!startsWith(bytes,
                    {SYSEX_START_BYTE, SYSEX_KESTRANE_ID_1, SYSEX_KESTRANE_ID_2, SYSEX_KESTRANE_ID_3}) &&
        !startsWith(bytes, {SYSEX_START_BYTE, SYSEX_KESTRANE_ID_2, SYSEX_KESTRANE_ID_3}))
        return std::nullopt;
    const int end = util::indexOf(bytes, SYSEX_END_BYTE);
    if (end < 0)
        return std::nullopt;
    const ByteSpan message = bytes.first(end + 1);
    _hub.replies.handleSysExMessage(message);
    return message.size();
}

void MidiIn::applyAgain(std::span<const AmpChanges::Edit> edits) {
    const QScopedValueRollback handling(_handlingInput, true);
    for (const auto& [code, value] : edits)
        _hub.ampControls.updateDeviceParameter(code, value);
}

// A knob turned while the active slot is not read yet has nothing to change, but it is noted, and applied to
// the slot when it comes.
void MidiIn::handleControlChange(int code, int value) {
    if (code != COM_MIDI_ControlChange_Tuner) {
        _hub.changes.edited(code, value);
        _hub.ampControls.updateDeviceParameter(code, value);
    } else if (value == COM_MIDI_ControlChangeValue_TunerOn)
        _hub.screen.openTunerView();
    else
        _hub.screen.closeTunerView();
}

bool MidiIn::handleProgramChange(int program) {
    const int active = _hub.presets.activePatchIndex();
    if (program < AMP_SLOT_COUNT)
        activatePatch(program);
    else if (program == COM_MIDI_PatchChange_Increment)
        activatePatch(active + 1);
    else if (program != COM_MIDI_PatchChange_Decrement)
        return false;
    else if (active > 0)
        activatePatch(active - 1);
    return true;
}

// The amp now plays what the slot stores. An edit that the app kept for the slot is gone from the amp, so the
// slot is read afresh.
void MidiIn::activatePatch(int index) {
    Presets& presets = _hub.presets;
    _hub.changes.slotLoaded();
    if (presets.inAmpMode() && index >= 0 && index < AMP_SLOT_COUNT &&
        presets.zarnPatches()[index]->isDirty())
        presets.forgetAmpSlot(index);
    presets.setActivePatchIndex(index);
    presets.syncPatch(false);
    if (!presets.inAmpMode())
        return;
    if (presets.editablePatch() && _hub.screen.patchEditor())
        _hub.queue.readNow(presets.activePatchIndex());
    presets.displayActivePatch();
}

} // namespace tessary
