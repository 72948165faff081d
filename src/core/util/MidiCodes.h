// The vocabulary of the amp's SysEx messages: their frame, their commands and the kinds of reply.
#pragma once

#include "core/util/CStringUtils.h"

namespace tessary {

namespace MidiCodes {

inline constexpr int SYSEX_START_BYTE = 0xF0;
inline constexpr int SYSEX_KESTRANE_ID_1 = 0x00;
inline constexpr int SYSEX_KESTRANE_ID_2 = 0x21;
inline constexpr int SYSEX_KESTRANE_ID_3 = 0x15;
inline constexpr int SYSEX_FAMILY_ANY = 127;
inline constexpr int SYSEX_MODEL_ANY = 127;
inline constexpr int SYSEX_DEVICE_ANY = 127;
inline constexpr int SYSEX_END_BYTE = 0xF7;

inline constexpr int SYSEX_COMMAND_FORCE_RESET = 1;
inline constexpr int SYSEX_COMMAND_FORCE_BOOTLOADER = 2;
inline constexpr int SYSEX_COMMAND_GET_DEVICE_INFO = 16;
inline constexpr int SYSEX_COMMAND_GET_DEVICE_INFO_REPLY = 17;

inline constexpr int SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_1 = 98;
inline constexpr int SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_2 = 1;
inline constexpr int SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_3 = 4;
inline constexpr int SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_REPLY_1 = 98;
inline constexpr int SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_REPLY_2 = 3;
inline constexpr int SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_REPLY_3 = 4;

// A preset message names its target in the command, and what to do in the subcommand.
inline constexpr int SYSEX_COMMAND_PATCH_1_INDEXED = 114;
inline constexpr int SYSEX_COMMAND_PATCH_1_ACTIVE = 115;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET = 1;
inline constexpr int SYSEX_COMMAND_PATCH_2_SET = 2;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET_REPLY = 3;
inline constexpr int SYSEX_COMMAND_PATCH_2_SET_REPLY_OK = 4;
inline constexpr int SYSEX_COMMAND_PATCH_2_SET_REPLY_ERROR = 5;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET_9_NAMES = 6;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET_9_NAMES_REPLY = 6;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET_NAME = 7;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET_NAME_REPLY = 7;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET_3_NAMES = 8;
inline constexpr int SYSEX_COMMAND_PATCH_2_GET_3_NAMES_REPLY = 8;

inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REQUEST = 32;
inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY = 33;
inline constexpr int SYSEX_COMMAND_FIRMWARE_DATA = 36;
inline constexpr int SYSEX_COMMAND_FIRMWARE_DATA_REPLY = 38;
inline constexpr int SYSEX_COMMAND_FIRMWARE_DATA_REPLY_ALL_ARRIVED = 32;

inline constexpr int SYSEX_COMMAND_FIRMWARE_DESTINATION_INVALID = 0;
inline constexpr int SYSEX_COMMAND_FIRMWARE_DESTINATION_MCU = 1;
inline constexpr int SYSEX_COMMAND_FIRMWARE_DESTINATION_DSP = 33;
inline constexpr int SYSEX_COMMAND_FIRMWARE_DESTINATION_BT = 49;

inline constexpr int SYSEX_COMMAND_FIRMWARE_PROTOCOL_INVALID = 0;
inline constexpr int SYSEX_COMMAND_FIRMWARE_PROTOCOL_MIDI = 1;
inline constexpr int SYSEX_COMMAND_FIRMWARE_PROTOCOL_UART = 2;

inline constexpr int SYSEX_COMMAND_FIRMWARE_CONFIRMATION_INVALID = 0;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CONFIRMATION_NONE = 1;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CONFIRMATION_SIMPLE = 2;

inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_INVALID = 0;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_NONE = 1;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_SUM_8 = 2;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_SUM_16 = 3;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_SUM_24 = 4;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_SUM_32 = 5;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_SUM_BSD = 6;
inline constexpr int SYSEX_COMMAND_FIRMWARE_CHECKSUM_SUM_SYSV = 7;

inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_INVALID = 0;
inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_READY = 1;
inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_DESTINATION_INVALID = 2;
inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_PROTOCOL_INVALID = 3;
inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_CONFIRMATION_INVALID = 4;
inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_CHECKSUM_INVALID = 5;
inline constexpr int SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_DATA_FILE_SIZE_INVALID = 6;

} // namespace MidiCodes

enum class SysExType {
    INVALID,
    NOT_KESTRANE,
    UNRECOGNISED,
    GET_DEVICE_INFO_REPLY,
    GET_DEVICE_BLUETOOTH_VER_REPLY,
    GET_PATCH_REPLY,
    GET_PATCH_NAME_REPLY,
    GET_3_PATCH_NAMES_REPLY,
    GET_9_PATCH_NAMES_REPLY,
    SET_PATCH_REPLY_OK,
    SET_PATCH_REPLY_ERROR,
    FIRMWARE_UPDATE_REPLY_READY,
    FIRMWARE_DATA_REPLY,
};

inline constexpr auto sysExTypes = CStringUtils::InitEnumConstants<SysExType>(
    "invalid", "notKestrane", "unrecognised", "getDeviceInfoReply", "getDeviceBluetoothVerReply",
    "getPatchReply", "getPatchNameReply", "get3PatchNamesReply", "get9PatchNamesReply", "setPatchReplyOK",
    "setPatchReplyError", "firmwareUpdateReplyReady", "firmwareDataReply");

} // namespace tessary
