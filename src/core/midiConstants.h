// The numbers of the amp's short MIDI messages, which all travel on channel 1.
#pragma once

#include <chrono>

namespace tessary {
// The namespace is inline and shared with constants.h, so these names need no qualifier inside
// `tessary` and must not repeat a name from there.
inline namespace constants {

// A status byte holds the message kind in its high four bits and the channel, counted from 0, in
// the low four. The 0 in 0xB0 is therefore channel 1.
inline constexpr int COM_MIDI_MsgType_ControlChange = 0xB0;
// Lengths include the status byte: here status, controller number and value.
inline constexpr int COM_MIDI_MsgType_ControlChange_MsgLength = 3;
inline constexpr int COM_MIDI_MsgType_PatchChange = 0xC0;
// A program change carries a single data byte, the program number.
inline constexpr int COM_MIDI_MsgType_PatchChange_MsgLength = 2;
// Standard MIDI uses this status for polyphonic key pressure; here it marks tuner messages.
inline constexpr int COM_MIDI_MsgType_Tuner = 0xA0;
inline constexpr int COM_MIDI_MsgType_Tuner_MsgLength = 3;

// Program numbers beside the slots 0 to 99
inline constexpr int COM_MIDI_PatchChange_Increment = 101;
// Both numbers lie above the last slot, 99, and within MIDI's limit of 127 for a data byte, so
// they can't be mistaken for a slot.
inline constexpr int COM_MIDI_PatchChange_Decrement = 108;

inline constexpr int COM_MIDI_ControlChange_Amp_State = 81;
inline constexpr int COM_MIDI_ControlChange_Amp_Type = 82;
inline constexpr int COM_MIDI_ControlChange_Gain = 70;
inline constexpr int COM_MIDI_ControlChange_Bass = 71;
inline constexpr int COM_MIDI_ControlChange_Middle = 72;
inline constexpr int COM_MIDI_ControlChange_Treble = 73;
inline constexpr int COM_MIDI_ControlChange_Volume = 74;
inline constexpr int COM_MIDI_ControlChange_Amp_Gate = 83;

inline constexpr int COM_MIDI_ControlChange_PowerAmp_State = 114;
inline constexpr int COM_MIDI_ControlChange_PowerAmp_Type = 115;
inline constexpr int COM_MIDI_ControlChange_PowerAmp_Presence = 118;
inline constexpr int COM_MIDI_ControlChange_PowerAmp_Resonance = 119;

inline constexpr int COM_MIDI_ControlChange_Cabinet_State = 116;
inline constexpr int COM_MIDI_ControlChange_Cabinet_Type = 117;

inline constexpr int COM_MIDI_ControlChange_Pedal_State = 75;
inline constexpr int COM_MIDI_ControlChange_Pedal_Type = 76;
inline constexpr int COM_MIDI_ControlChange_Pedal_P1 = 77;
inline constexpr int COM_MIDI_ControlChange_Pedal_P2 = 78;
inline constexpr int COM_MIDI_ControlChange_Pedal_P3 = 79;
inline constexpr int COM_MIDI_ControlChange_Pedal_P4 = 80;

inline constexpr int COM_MIDI_ControlChange_Modulation_State = 85;
inline constexpr int COM_MIDI_ControlChange_Modulation_Type = 86;
// The parameter numbers are not consecutive (90, 87, 89, 102), so P2 to P4 can't be computed from
// P1.
inline constexpr int COM_MIDI_ControlChange_Modulation_P1 = 90;
inline constexpr int COM_MIDI_ControlChange_Modulation_P2 = 87;
inline constexpr int COM_MIDI_ControlChange_Modulation_P3 = 89;
inline constexpr int COM_MIDI_ControlChange_Modulation_P4 = 102;

inline constexpr int COM_MIDI_ControlChange_Delay_State = 103;
inline constexpr int COM_MIDI_ControlChange_Delay_Type = 104;
// MIDI pairs controller n with n + 32 for the low seven bits, hence 31 and 63. In that scheme 500
// travels as 3 and 116, since 3 * 128 + 116 = 500.
inline constexpr int COM_MIDI_ControlChange_Delay_Time_MSB = 31;
inline constexpr int COM_MIDI_ControlChange_Delay_Time_LSB = 63;
inline constexpr int COM_MIDI_ControlChange_Delay_P2 = 105;
inline constexpr int COM_MIDI_ControlChange_Delay_P3 = 106;
inline constexpr int COM_MIDI_ControlChange_Delay_P4 = 107;

// The same number as the program for a decrement, without a clash: the status byte tells the two
// messages apart.
inline constexpr int COM_MIDI_ControlChange_Reverb_State = 108;
inline constexpr int COM_MIDI_ControlChange_Reverb_Type = 109;
inline constexpr int COM_MIDI_ControlChange_Reverb_P1 = 110;
inline constexpr int COM_MIDI_ControlChange_Reverb_P2 = 111;
inline constexpr int COM_MIDI_ControlChange_Reverb_P3 = 112;
inline constexpr int COM_MIDI_ControlChange_Reverb_P4 = 113;

inline constexpr int COM_MIDI_ControlChange_Tuner = 52;
inline constexpr int COM_MIDI_ControlChangeValue_TunerOn = 1;
inline constexpr int COM_MIDI_ControlChangeValue_TunerOff = 0;

// How long one half of the delay time waits for the other.
inline constexpr std::chrono::milliseconds COM_MIDI_MultiPartMsg_MaxInterval{10'000};

// Slots count from 0, so the last one is 99.
inline constexpr int AMP_SLOT_COUNT = 100;

} // namespace constants
} // namespace tessary
