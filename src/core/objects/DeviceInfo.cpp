/*
 * Turns the amp's two replies into the fields of DeviceInfo and those fields into readable texts.
 * The first reply has fixed positions up to the submodule count, then one five-byte block per
 * submodule, then a count whose place depends on how many blocks precede it. The firmware and DSP
 * versions are copied from the submodules of those types, so the blocks must be read first. The
 * Bluetooth version comes as text in the other reply, and neither loader touches the other's
 * fields.
 */
#include "core/objects/DeviceInfo.h"

#include "core/util/MidiUtil.h"
#include "core/util/search.h"
#include "core/util/util.h"

#include <algorithm>

namespace tessary {
namespace {

constexpr std::size_t FAMILY_ID_OFFSET = COM_MIDI_SysExOffset_Family;
constexpr std::size_t MODEL_ID_OFFSET = COM_MIDI_SysExOffset_Model;
constexpr std::size_t DEVICE_ID_OFFSET = COM_MIDI_SysExOffset_Device;
constexpr std::size_t STATUS_OFFSET = 8;
constexpr std::size_t SERIAL_START_OFFSET = 9;
constexpr std::size_t SERIAL_END_OFFSET = 18;
constexpr std::size_t HARDWARE_VER_MAJ_OFFSET = 19;
constexpr std::size_t HARDWARE_VER_MIN_OFFSET = 20;
constexpr std::size_t BOOTLOADER_VER_MAJ_OFFSET = 21;
constexpr std::size_t BOOTLOADER_VER_MIN_OFFSET = 22;
constexpr std::size_t NUMBER_OF_SUBMODULES_OFFSET = 23;

// Of the first submodule
constexpr std::size_t SUBMODULE_TYPE_OFFSET = 24;
constexpr std::size_t SUBMODULE_HARDWARE_VER_MAJ_OFFSET = 25;
constexpr std::size_t SUBMODULE_HARDWARE_VER_MIN_OFFSET = 26;
constexpr std::size_t SUBMODULE_FIRMWARE_VER_MAJ_OFFSET = 27;
constexpr std::size_t SUBMODULE_FIRMWARE_VER_MIN_OFFSET = 28;
constexpr std::size_t SUBMODULE_DATA_LENGTH = 5;

constexpr std::size_t BLUETOOTH_VER_START_OFFSET = 10;
constexpr std::size_t BLUETOOTH_VER_END_OFFSET = 19;

// Both ends are included, hence the + 1: the serial number at 9 to 18 is 10 bytes long.
std::optional<QString> textAt(ByteSpan data, std::size_t first, std::size_t last) {
    return util::StringFromBytes(data, first, last - first + 1);
}

// Moves the first submodule's offsets on by whole blocks: number 0 has its type at 24, number 1 at
// 24 + 1 * 5 = 29. The values must stand in the order in which DeviceModuleInfo declares its
// fields, as they are assigned by position.
DeviceModuleInfo readSubmodule(ByteSpan data, int number) {
    const auto at = [&](std::size_t offset) {
        return MidiUtil::byteAt(data, offset + number * SUBMODULE_DATA_LENGTH);
    };
    return {at(SUBMODULE_TYPE_OFFSET), at(SUBMODULE_HARDWARE_VER_MAJ_OFFSET),
            at(SUBMODULE_HARDWARE_VER_MIN_OFFSET), at(SUBMODULE_FIRMWARE_VER_MAJ_OFFSET),
            at(SUBMODULE_FIRMWARE_VER_MIN_OFFSET)};
}

// Nothing is padded: 1 and 5 give "1.5", not "1.05".
QString versionText(int major, int minor) {
    return QString("%1.%2").arg(major).arg(minor);
}

bool isDigit(QChar letter) {
    return letter >= '0' && letter <= '9';
}

} // namespace

void DeviceInfo::LoadFromByteArray(ByteSpan data) {
    const auto at = std::bind_front(MidiUtil::byteAt, data);
    FamilyId = at(FAMILY_ID_OFFSET);
    ModelId = at(MODEL_ID_OFFSET);
    DeviceId = at(DEVICE_ID_OFFSET);
    Status = at(STATUS_OFFSET);

    const std::optional<QString> serial = textAt(data, SERIAL_START_OFFSET, SERIAL_END_OFFSET);
    // The four fields above are already new at this point; everything below keeps what it held
    // before.
    if (!serial) {
        util::ShowAlert("Error loading Device Info.", "Error");
        return;
    }
    SerialNumber = *serial;
    HardwareVerMaj = at(HARDWARE_VER_MAJ_OFFSET);
    HardwareVerMin = at(HARDWARE_VER_MIN_OFFSET);
    BootloaderVerMaj = at(BOOTLOADER_VER_MAJ_OFFSET);
    BootloaderVerMin = at(BOOTLOADER_VER_MIN_OFFSET);
    NumberOfSubmodules = at(NUMBER_OF_SUBMODULES_OFFSET);

    Submodules.clear();
    // The reply's count decides the number of blocks even when the bytes run out; the missing
    // values are then 0.
    for (int number = 0; number < NumberOfSubmodules; ++number)
        Submodules.push_back(readSubmodule(data, number));
    // The byte right after the last block: with two submodules it is at 24 + 2 * 5 = 34.
    NumberOfAdditionalDevices = at(SUBMODULE_TYPE_OFFSET + Submodules.size() * SUBMODULE_DATA_LENGTH);

    // Without a submodule of this type the version keeps its previous value, and so does the DSP's
    // below.
    if (const DeviceModuleInfo* mcu = getSubmoduleByType(SUBMODULE_TYPE_MCU)) {
        FirmwareVerMaj = mcu->FirmwareVerMaj;
        FirmwareVerMin = mcu->FirmwareVerMin;
    }
    if (const DeviceModuleInfo* dsp = getSubmoduleByType(SUBMODULE_TYPE_DSP)) {
        DspVerMaj = dsp->FirmwareVerMaj;
        DspVerMin = dsp->FirmwareVerMin;
    }
}

// The major is every digit before the first dot, whatever stands among them; the minor, the digits right
// after it.
void DeviceInfo::ParseBluetoothVerFromByteArray(ByteSpan data) {
    const std::optional<QString> text = textAt(data, BLUETOOTH_VER_START_OFFSET, BLUETOOTH_VER_END_OFFSET);
    if (!text) {
        util::ShowAlert("Error loading Bluetooth Ver.", "Error");
        return;
    }
    const qsizetype dot = text->indexOf('.');
    // Without a dot both numbers keep their previous values.
    if (dot < 0)
        return;
    // For "v5.12b" the part before the dot is "v5", which leaves 5. No digit at all gives 0, as
    // toInt does for an empty text.
    BluetoothVerMaj = text->left(dot).removeIf(std::not_fn(isDigit)).toInt();
    const auto minor = text->begin() + dot + 1;
    // Stops at the first character that is no digit, so "12b" gives 12.
    BluetoothVerMin = QStringView(minor, std::find_if_not(minor, text->end(), isDigit)).toInt();
}

// The pointer leads into Submodules, which the next LoadFromByteArray clears, so it must not be
// kept across a load.
const DeviceModuleInfo* DeviceInfo::getSubmoduleByType(int type) const {
    return findBy(Submodules, type, &DeviceModuleInfo::Type);
}

QString DeviceInfo::FirmwareVersionString() const {
    return versionText(FirmwareVerMaj, FirmwareVerMin);
}

QString DeviceInfo::DspVersionString() const {
    return versionText(DspVerMaj, DspVerMin);
}

QString DeviceInfo::BluetoothVersionString() const {
    return versionText(BluetoothVerMaj, BluetoothVerMin);
}

QString DeviceInfo::toString() const {
    QStringList lines{QString("Family %1, model %2, device %3, status %4")
                          .arg(FamilyId)
                          .arg(ModelId)
                          .arg(DeviceId)
                          .arg(Status),
                      "Serial number " + SerialNumber,
                      QString("Hardware %1, boot loader %2")
                          .arg(versionText(HardwareVerMaj, HardwareVerMin),
                               versionText(BootloaderVerMaj, BootloaderVerMin)),
                      QString("Firmware %1, DSP %2, Bluetooth %3")
                          .arg(FirmwareVersionString(), DspVersionString(), BluetoothVersionString()),
                      QString("%1 submodules, %2 additional devices")
                          .arg(NumberOfSubmodules)
                          .arg(NumberOfAdditionalDevices)};
    for (const DeviceModuleInfo& submodule : Submodules) {
        lines << QString("Submodule %1: hardware %2, firmware %3")
                     .arg(QString::number(submodule.Type),
                          versionText(submodule.HardwareVerMaj, submodule.HardwareVerMin),
                          versionText(submodule.FirmwareVerMaj, submodule.FirmwareVerMin));
    }
    return lines.join('\n');
}

} // namespace tessary
