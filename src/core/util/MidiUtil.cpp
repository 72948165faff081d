#include "core/util/MidiUtil.h"

#include <algorithm>

namespace tessary::MidiUtil {

using namespace MidiCodes;

namespace {

constexpr std::size_t SHORTEST_MESSAGE = 9;
constexpr std::array MAKER_ID{SYSEX_KESTRANE_ID_1, SYSEX_KESTRANE_ID_2, SYSEX_KESTRANE_ID_3};

struct ReplyKind {
    SysExType type;
    // What the message holds from its command on.
    std::vector<int> opening;
};

const std::vector<ReplyKind>& replyKinds() {
    constexpr int slot = SYSEX_COMMAND_PATCH_1_INDEXED;
    constexpr int active = SYSEX_COMMAND_PATCH_1_ACTIVE;
    static const std::vector<ReplyKind> kinds{
        {SysExType::GET_DEVICE_INFO_REPLY, {SYSEX_COMMAND_GET_DEVICE_INFO_REPLY}},
        {SysExType::GET_DEVICE_BLUETOOTH_VER_REPLY,
         {SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_REPLY_1, SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_REPLY_2,
          SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_REPLY_3}},
        {SysExType::GET_PATCH_REPLY, {slot, SYSEX_COMMAND_PATCH_2_GET_REPLY}},
        {SysExType::GET_PATCH_REPLY, {active, SYSEX_COMMAND_PATCH_2_GET_REPLY}},
        {SysExType::SET_PATCH_REPLY_OK, {slot, SYSEX_COMMAND_PATCH_2_SET_REPLY_OK}},
        {SysExType::SET_PATCH_REPLY_OK, {active, SYSEX_COMMAND_PATCH_2_SET_REPLY_OK}},
        {SysExType::SET_PATCH_REPLY_ERROR, {slot, SYSEX_COMMAND_PATCH_2_SET_REPLY_ERROR}},
        {SysExType::SET_PATCH_REPLY_ERROR, {active, SYSEX_COMMAND_PATCH_2_SET_REPLY_ERROR}},
        {SysExType::GET_PATCH_NAME_REPLY, {slot, SYSEX_COMMAND_PATCH_2_GET_NAME_REPLY}},
        {SysExType::GET_3_PATCH_NAMES_REPLY, {slot, SYSEX_COMMAND_PATCH_2_GET_3_NAMES_REPLY}},
        {SysExType::GET_9_PATCH_NAMES_REPLY, {slot, SYSEX_COMMAND_PATCH_2_GET_9_NAMES_REPLY}},
        {SysExType::FIRMWARE_UPDATE_REPLY_READY,
         {SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY, SYSEX_COMMAND_FIRMWARE_UPDATE_REPLY_READY}},
        {SysExType::FIRMWARE_DATA_REPLY, {SYSEX_COMMAND_FIRMWARE_DATA_REPLY}},
    };
    return kinds;
}

bool holdsAt(ByteSpan message, std::size_t offset, std::span<const int> expected) {
    return offset + expected.size() <= message.size() &&
           std::ranges::equal(message.subspan(offset, expected.size()), expected);
}

} // namespace

Bytes BuildSysEx(std::initializer_list<int> commandAndData) {
    Bytes message{SYSEX_START_BYTE, SYSEX_KESTRANE_ID_1, SYSEX_KESTRANE_ID_2, SYSEX_KESTRANE_ID_3,
                  SYSEX_FAMILY_ANY, SYSEX_MODEL_ANY,     SYSEX_DEVICE_ANY};
    message.insert(message.end(), commandAndData.begin(), commandAndData.end());
    message.push_back(SYSEX_END_BYTE);
    return message;
}

Bytes BuildSysExForForceReset() {
    return BuildSysEx({SYSEX_COMMAND_FORCE_RESET});
}

Bytes BuildSysExForForceBootloader() {
    return BuildSysEx({SYSEX_COMMAND_FORCE_BOOTLOADER});
}

Bytes BuildSysExForGetDeviceInfo() {
    return BuildSysEx({SYSEX_COMMAND_GET_DEVICE_INFO});
}

Bytes BuildSysExForGetBluetoothVer() {
    return BuildSysEx({SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_1, SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_2,
                       SYSEX_COMMAND_GET_DEVICE_BLUETOOTH_VER_3});
}

Bytes BuildSysExForGetPatch(int slot) {
    return BuildSysEx({SYSEX_COMMAND_PATCH_1_INDEXED, SYSEX_COMMAND_PATCH_2_GET, slot});
}

Bytes BuildSysExForGetActivePatch() {
    return BuildSysEx({SYSEX_COMMAND_PATCH_1_ACTIVE, SYSEX_COMMAND_PATCH_2_GET, 0});
}

Bytes BuildSysExForGet3PatchNames(int startSlot) {
    return BuildSysEx({SYSEX_COMMAND_PATCH_1_INDEXED, SYSEX_COMMAND_PATCH_2_GET_3_NAMES, startSlot});
}

SysExType getSysExType(ByteSpan message) {
    if (message.size() < SHORTEST_MESSAGE || message[COM_MIDI_SysExOffset_SysExStartByte] != SYSEX_START_BYTE)
        return SysExType::INVALID;
    if (!holdsAt(message, COM_MIDI_SysExOffset_KestraneId1, MAKER_ID))
        return SysExType::NOT_KESTRANE;
    for (const ReplyKind& kind : replyKinds()) {
        if (holdsAt(message, COM_MIDI_SysExOffset_Command, kind.opening))
            return kind.type;
    }
    return SysExType::UNRECOGNISED;
}

Bytes BuildSysExForFirmwareUpdateRequest(int destination, std::size_t dataFileTotalSize) {
    const int size = static_cast<int>(dataFileTotalSize);
    return BuildSysEx({SYSEX_COMMAND_FIRMWARE_UPDATE_REQUEST, destination,
                       SYSEX_COMMAND_FIRMWARE_PROTOCOL_MIDI, SYSEX_COMMAND_FIRMWARE_CONFIRMATION_NONE,
                       SYSEX_COMMAND_FIRMWARE_CHECKSUM_NONE, highSevenBits(size >> 7), highSevenBits(size),
                       lowSevenBits(size)});
}

// Each group of seven bytes is led by a byte that holds their top bits, the first byte's as its bit 6.
Bytes BuildSysExForFirmwarePage(ByteSpan page) {
    constexpr std::size_t GROUP = 7;
    Bytes message{SYSEX_START_BYTE, SYSEX_COMMAND_FIRMWARE_DATA, static_cast<std::uint8_t>(page.size())};
    std::size_t topBits = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (i % GROUP == 0) {
            topBits = message.size();
            message.push_back(0);
        }
        message[topBits] |= (page[i] & 0x80) >> (1 + i % GROUP);
        message.push_back(lowSevenBits(page[i]));
    }
    message.push_back(SYSEX_END_BYTE);
    return message;
}

} // namespace tessary::MidiUtil
