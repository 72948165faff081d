/*
 * Builds MIDI messages for the amp and notes in _hub.changes those that alter what it plays.
 * Control changes, program changes and parameters pass through sendMidiMsg, which checks the
 * connection and picks the layout, then through send, which notes the change before transmitting.
 * A whole preset skips both and goes out as one byte array.
 */
#include "hub/MidiOut.h"

#include "core/util/MidiUtil.h"
#include "hub/HubParts.h"

namespace tessary {

void MidiOut::sendMidiMsg(int type, int code, int value, bool withResponse) {
    if (!_hub.connection.isConnectedToAmp()) {
        if (_hub.presets.inAmpMode())
            _hub.connection.ampDisconnected();
    } else if (type == COM_MIDI_MsgType_PatchChange) {
        // A program change carries no third number, so value is dropped.
        send({type, code}, withResponse);
    } else if (type == COM_MIDI_MsgType_ControlChange && code == COM_MIDI_ControlChange_Delay_Time_MSB) {
        // A delay time is split over two control changes, high half first: 500 goes as 3, then
        // 116, since 3 * 128 + 116 = 500. Neither asks for a response, whatever the caller passed.
        send({type, code, MidiUtil::highSevenBits(value)}, false);
        send({type, COM_MIDI_ControlChange_Delay_Time_LSB, MidiUtil::lowSevenBits(value)}, false);
    } else {
        send({type, code, value}, withResponse);
    }
}

void MidiOut::sendControlChange(int code, int value, bool withResponse) {
    sendMidiMsg(COM_MIDI_MsgType_ControlChange, code, value, withResponse);
}

void MidiOut::sendProgramChange(int slot) {
    sendMidiMsg(COM_MIDI_MsgType_PatchChange, slot, 0, true);
}

void MidiOut::sendParameter(const Parameter& parameter, bool withResponse) {
    sendControlChange(parameter.midiCode, parameter.getMidiValueForCurrentPatchParamValue(), withResponse);
}

void MidiOut::sendMidiMsgByteArray(ByteSpan msg, bool withResponse) {
    if (isPhone(_hub.deviceType))
        _hub.ane.sendMsg(msg, withResponse);
}

void MidiOut::sendPatch(const PatchPtr& patch) {
    if (!patch || !patch->isValid())
        return;
    _hub.changes.presetLoaded();
    sendMidiMsgByteArray(MidiUtil::BuildSysExForActivePatchSet(*patch), true);
}

// Every program change and control change that leaves is a change of what the amp plays.
void MidiOut::send(std::initializer_list<int> message, bool withResponse) {
    const std::span bytes(message.begin(), message.size());
    // Only a control change has a third number to read here.
    if (bytes[0] == COM_MIDI_MsgType_PatchChange)
        _hub.changes.slotLoaded();
    else if (bytes[0] == COM_MIDI_MsgType_ControlChange && bytes[1] != COM_MIDI_ControlChange_Tuner)
        _hub.changes.edited(bytes[1], bytes[2]);
    if (isPhone(_hub.deviceType) || _hub.deviceType == DeviceType::MacOSX)
        _hub.ane.sendMsg(Bytes(message.begin(), message.end()), withResponse);
}

} // namespace tessary
