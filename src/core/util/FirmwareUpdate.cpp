#include "core/util/FirmwareUpdate.h"

#include "core/util/MidiUtil.h"

namespace tessary {

using namespace MidiCodes;
using namespace MidiUtil;

namespace {

constexpr std::array DESTINATIONS{SYSEX_COMMAND_FIRMWARE_DESTINATION_MCU,
                                  SYSEX_COMMAND_FIRMWARE_DESTINATION_DSP};
constexpr std::size_t REPLY_DATA_OFFSET = COM_MIDI_SysExOffset_Subcommand2;

bool isTooLong(const FirmwareImage& image) {
    return image && image->size() > MAX_FIRMWARE_SIZE;
}

} // namespace

void FirmwareUpdate::startFirmwareUpdate(FirmwareImage mcuFirmware, FirmwareImage dspFirmware) {
    if (!mcuFirmware && !dspFirmware)
        return;
    if (isTooLong(mcuFirmware) || isTooLong(dspFirmware)) {
        _log.addLog(LOG_LEVEL_ERROR, "A firmware image is too long to send.", {});
        return;
    }
    SetFirmwareData(std::move(mcuFirmware), std::move(dspFirmware));
    _firmwareCurrentlyUpdating.reset();
    ForceBootloader();
}

bool FirmwareUpdate::NextFirmwareUpdate() {
    if (!_firmwareCurrentlyUpdating)
        _dataWasLost = false;
    for (std::size_t next = _firmwareCurrentlyUpdating ? *_firmwareCurrentlyUpdating + 1 : 0;
         next < _firmwareBytes.size(); ++next) {
        if (_firmwareBytes[next] && _firmwarePageSize > 0) {
            RequestFirmwareUpdate(next);
            return true;
        }
    }
    _firmwareCurrentlyUpdating.reset();
    ForceReset();
    return false;
}

void FirmwareUpdate::readyReplyReceived(ByteSpan reply) {
    const std::size_t offered =
        joinSevenBits(byteAt(reply, REPLY_DATA_OFFSET), byteAt(reply, REPLY_DATA_OFFSET + 1));
    _firmwarePageSize = std::min(offered, MAX_FIRMWARE_PAGE_SIZE);
    DoSendFirmware();
}

bool FirmwareUpdate::dataReplyReceived(ByteSpan reply) {
    const bool finished = !NextFirmwareUpdate();
    if (byteAt(reply, REPLY_DATA_OFFSET) != SYSEX_COMMAND_FIRMWARE_DATA_REPLY_ALL_ARRIVED) {
        _dataWasLost = true;
        _log.addLog(LOG_LEVEL_ERROR, "The amp did not receive a whole firmware image.", {});
    }
    return finished && !_dataWasLost;
}

void FirmwareUpdate::SetFirmwareData(FirmwareImage mcuFirmware, FirmwareImage dspFirmware) {
    _firmwareBytes = {std::move(mcuFirmware), std::move(dspFirmware)};
}

void FirmwareUpdate::ForceBootloader() const {
    _send(BuildSysExForForceBootloader());
}

void FirmwareUpdate::ForceReset() const {
    _send(BuildSysExForForceReset());
}

void FirmwareUpdate::RequestFirmwareUpdate(std::size_t place) {
    _firmwareCurrentlyUpdating = place;
    _send(BuildSysExForFirmwareUpdateRequest(DESTINATIONS[place], _firmwareBytes[place]->size()));
}

void FirmwareUpdate::DoSendFirmware() const {
    if (_firmwareCurrentlyUpdating && _firmwarePageSize > 0)
        SendFirmware(*_firmwareBytes[*_firmwareCurrentlyUpdating]);
}

void FirmwareUpdate::SendFirmware(ByteSpan image) const {
    for (std::size_t offset = 0; offset < image.size(); offset += _firmwarePageSize)
        SendOneMidiShortDataMsg(image.subspan(offset, std::min(_firmwarePageSize, image.size() - offset)));
}

void FirmwareUpdate::SendOneMidiShortDataMsg(ByteSpan page) const {
    _send(BuildSysExForFirmwarePage(page));
}

} // namespace tessary
