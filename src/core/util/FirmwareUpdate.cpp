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

void FirmwareUpdate::start(FirmwareImage mcuFirmware, FirmwareImage dspFirmware) {
    if (!mcuFirmware && !dspFirmware)
        return;
    if (isTooLong(mcuFirmware) || isTooLong(dspFirmware)) {
        _log.addLog(LOG_LEVEL_ERROR, "A firmware image is too long to send.", {});
        return;
    }
    _images = {std::move(mcuFirmware), std::move(dspFirmware)};
    _currentlyUpdating.reset();
    _send(BuildSysExForForceBootloader());
}

bool FirmwareUpdate::NextFirmwareUpdate() {
    if (!_currentlyUpdating)
        _dataWasLost = false;
    for (std::size_t next = _currentlyUpdating ? *_currentlyUpdating + 1 : 0; next < _images.size(); ++next) {
        if (_images[next] && _pageSize > 0) {
            _currentlyUpdating = next;
            _send(BuildSysExForFirmwareUpdateRequest(DESTINATIONS[next], _images[next]->size()));
            return true;
        }
    }
    _currentlyUpdating.reset();
    _send(BuildSysExForForceReset());
    return false;
}

void FirmwareUpdate::readyReplyReceived(ByteSpan reply) {
    const std::size_t offered =
        joinSevenBits(byteAt(reply, REPLY_DATA_OFFSET), byteAt(reply, REPLY_DATA_OFFSET + 1));
    _pageSize = std::min(offered, MAX_FIRMWARE_PAGE_SIZE);
    if (_currentlyUpdating && _pageSize > 0)
        SendFirmware(*_images[*_currentlyUpdating]);
}

bool FirmwareUpdate::dataReplyReceived(ByteSpan reply) {
    const bool finished = !NextFirmwareUpdate();
    if (byteAt(reply, REPLY_DATA_OFFSET) != SYSEX_COMMAND_FIRMWARE_DATA_REPLY_ALL_ARRIVED) {
        _dataWasLost = true;
        _log.addLog(LOG_LEVEL_ERROR, "The amp did not receive a whole firmware image.", {});
    }
    return finished && !_dataWasLost;
}

void FirmwareUpdate::SendFirmware(ByteSpan image) const {
    for (std::size_t offset = 0; offset < image.size(); offset += _pageSize)
        _send(BuildSysExForFirmwarePage(image.subspan(offset, std::min(_pageSize, image.size() - offset))));
}

} // namespace tessary
