// Where each field lies in a SysEx message of the amp, counted from its start byte.
#pragma once

#include <cstddef>

namespace tessary {
inline namespace constants {

// The frame
inline constexpr std::size_t COM_MIDI_SysExOffset_SysExStartByte = 0;
inline constexpr std::size_t COM_MIDI_SysExOffset_KestraneId1 = 1;
inline constexpr std::size_t COM_MIDI_SysExOffset_KestraneId2 = 2;
inline constexpr std::size_t COM_MIDI_SysExOffset_KestraneId3 = 3;
inline constexpr std::size_t COM_MIDI_SysExOffset_Family = 4;
inline constexpr std::size_t COM_MIDI_SysExOffset_Model = 5;
inline constexpr std::size_t COM_MIDI_SysExOffset_Device = 6;
inline constexpr std::size_t COM_MIDI_SysExOffset_Command = 7;
inline constexpr std::size_t COM_MIDI_SysExOffset_Subcommand = 8;
inline constexpr std::size_t COM_MIDI_SysExOffset_Subcommand2 = 9;

// The preset dump
inline constexpr std::size_t COM_MIDI_SysExOffset_PresetNumber = 9;
inline constexpr std::size_t COM_MIDI_SysExOffset_Name_Start = 10;
inline constexpr std::size_t COM_MIDI_SysExOffset_Name_End = 27;
inline constexpr std::size_t COM_MIDI_SysExOffset_SeparatorByte28 = 28;
inline constexpr std::size_t COM_MIDI_SysExOffset_Gain = 29;
inline constexpr std::size_t COM_MIDI_SysExOffset_Bass = 30;
inline constexpr std::size_t COM_MIDI_SysExOffset_Middle = 31;
inline constexpr std::size_t COM_MIDI_SysExOffset_Treble = 32;
inline constexpr std::size_t COM_MIDI_SysExOffset_Volume = 33;
inline constexpr std::size_t COM_MIDI_SysExOffset_Pedal_State = 34;
inline constexpr std::size_t COM_MIDI_SysExOffset_Pedal_Type = 35;
inline constexpr std::size_t COM_MIDI_SysExOffset_Pedal_P1 = 36;
inline constexpr std::size_t COM_MIDI_SysExOffset_Pedal_P2 = 37;
inline constexpr std::size_t COM_MIDI_SysExOffset_Pedal_P3 = 38;
inline constexpr std::size_t COM_MIDI_SysExOffset_Pedal_P4 = 39;
inline constexpr std::size_t COM_MIDI_SysExOffset_Amp_State = 40;
inline constexpr std::size_t COM_MIDI_SysExOffset_Amp_Type = 41;
inline constexpr std::size_t COM_MIDI_SysExOffset_Amp_Gate = 42;
inline constexpr std::size_t COM_MIDI_SysExOffset_Modulation_State = 43;
inline constexpr std::size_t COM_MIDI_SysExOffset_Modulation_Type = 44;
inline constexpr std::size_t COM_MIDI_SysExOffset_Modulation_P1 = 45;
inline constexpr std::size_t COM_MIDI_SysExOffset_Modulation_P2 = 46;
inline constexpr std::size_t COM_MIDI_SysExOffset_Modulation_P3 = 47;
inline constexpr std::size_t COM_MIDI_SysExOffset_Modulation_P4 = 48;
inline constexpr std::size_t COM_MIDI_SysExOffset_Delay_State = 49;
inline constexpr std::size_t COM_MIDI_SysExOffset_Delay_Type = 50;
inline constexpr std::size_t COM_MIDI_SysExOffset_Delay_Time_MSB = 51;
inline constexpr std::size_t COM_MIDI_SysExOffset_Delay_Time_LSB = 52;
inline constexpr std::size_t COM_MIDI_SysExOffset_Delay_P2 = 53;
inline constexpr std::size_t COM_MIDI_SysExOffset_Delay_P3 = 54;
inline constexpr std::size_t COM_MIDI_SysExOffset_Delay_P4 = 55;
inline constexpr std::size_t COM_MIDI_SysExOffset_Reverb_State = 56;
inline constexpr std::size_t COM_MIDI_SysExOffset_Reverb_Type = 57;
inline constexpr std::size_t COM_MIDI_SysExOffset_Reverb_P1 = 58;
inline constexpr std::size_t COM_MIDI_SysExOffset_Reverb_P2 = 59;
inline constexpr std::size_t COM_MIDI_SysExOffset_Reverb_P3 = 60;
inline constexpr std::size_t COM_MIDI_SysExOffset_Reverb_P4 = 61;
inline constexpr std::size_t COM_MIDI_SysExOffset_PowerAmp_State = 62;
inline constexpr std::size_t COM_MIDI_SysExOffset_PowerAmp_Type = 63;
inline constexpr std::size_t COM_MIDI_SysExOffset_Cabinet_State = 64;
inline constexpr std::size_t COM_MIDI_SysExOffset_Cabinet_Type = 65;
inline constexpr std::size_t COM_MIDI_SysExOffset_PowerAmp_Presence = 66;
inline constexpr std::size_t COM_MIDI_SysExOffset_PowerAmp_Resonance = 67;
inline constexpr std::size_t COM_MIDI_SysExOffset_Padding_3 = 68;
inline constexpr std::size_t COM_MIDI_SysExOffset_Padding_4 = 69;
inline constexpr std::size_t COM_MIDI_SysExOffset_DR_ID_1 = 70;
inline constexpr std::size_t COM_MIDI_SysExOffset_DR_ID_2 = 71;
inline constexpr std::size_t COM_MIDI_SysExOffset_DR_ID_3 = 72;
inline constexpr std::size_t COM_MIDI_SysExOffset_DR_ID_4 = 73;
inline constexpr std::size_t COM_MIDI_SysExOffset_SysExEndByte = 74;

inline constexpr std::size_t PATCH_NAME_LENGTH =
    COM_MIDI_SysExOffset_Name_End - COM_MIDI_SysExOffset_Name_Start + 1;
inline constexpr std::size_t PATCH_DUMP_LENGTH = COM_MIDI_SysExOffset_SysExEndByte + 1;

} // namespace constants
} // namespace tessary
