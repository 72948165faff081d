// The amp's SysEx protocol, as functions from values to bytes and back. Requests address any amp.
#pragma once

#include "core/objects/Patch.h"
#include "core/sysExOffsets.h"
#include "core/util/MidiCodes.h"
#include "platform/Bytes.h"

namespace tessary {

class Catalogue;

namespace MidiUtil {

// A byte beyond the end of a message reads as 0.
inline int byteAt(ByteSpan message, std::size_t offset) {
    return offset < message.size() ? message[offset] : 0;
}

// A number wider than seven bits travels as two bytes of seven.
constexpr int highSevenBits(int value) {
    return (value >> 7) & 0x7F;
}
constexpr int lowSevenBits(int value) {
    return value & 0x7F;
}
constexpr int joinSevenBits(int high, int low) {
    return high * 128 + low;
}

// Requests
Bytes BuildSysExForForceReset();
Bytes BuildSysExForForceBootloader();
Bytes BuildSysExForGetDeviceInfo();
Bytes BuildSysExForGetBluetoothVer();
Bytes BuildSysExForGetPatch(int slot);
Bytes BuildSysExForGetActivePatch();
Bytes BuildSysExForGet3PatchNames(int startSlot);

// The frame around a command and its data.
Bytes BuildSysEx(std::initializer_list<int> commandAndData);

// Judges by the first ten bytes alone: whoever reads the reply checks its length.
SysExType getSysExType(ByteSpan message);

// The preset dump. The first stores the preset in the slot of its number, the second makes it the one that
// the amp plays.
Bytes BuildSysExForPatchSet(const Patch& patch);
Bytes BuildSysExForActivePatchSet(const Patch& patch);
// The empty preset, which is not valid, for anything but a dump that answers a read and names known models.
PatchPtr CreatePatchFromSysEx(ByteSpan message, const Catalogue& catalogue);

// Firmware
inline constexpr std::size_t MAX_FIRMWARE_SIZE = (1 << 21) - 1;
inline constexpr std::size_t MAX_FIRMWARE_PAGE_SIZE = 127;

// Asks to send an image over MIDI, with neither confirmation nor checksum.
Bytes BuildSysExForFirmwareUpdateRequest(int destination, std::size_t dataFileTotalSize);
// Packs up to `MAX_FIRMWARE_PAGE_SIZE` bytes of an image into seven-bit bytes.
Bytes BuildSysExForFirmwarePage(ByteSpan page);

} // namespace MidiUtil
} // namespace tessary
