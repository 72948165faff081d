// Takes firmware images through the amp's boot loader, one after the other. It outlives a disconnection,
// since the amp restarts on the way, and nothing in it times out.
#pragma once

#include "core/objects/Log.h"
#include "platform/Bytes.h"
#include "platform/events/Callback.h"

#include <array>
#include <optional>

namespace tessary {

using FirmwareImage = std::optional<Bytes>;

class FirmwareUpdate {
public:
    FirmwareUpdate(Callback<ByteSpan> send, LogSink& log) : _send(std::move(send)), _log(log) {}

    // Restarts the amp into its boot loader. Sends nothing without an image, or with one that is too long.
    void startFirmwareUpdate(FirmwareImage mcuFirmware, FirmwareImage dspFirmware);
    // Asks to send the next image. After the last one it restarts the amp and returns false.
    bool NextFirmwareUpdate();
    // The boot loader has named its page size: sends the whole image.
    void readyReplyReceived(ByteSpan reply);
    // The boot loader has taken an image: goes on. True when that ends an update in which nothing was lost.
    bool dataReplyReceived(ByteSpan reply);

private:
    void SetFirmwareData(FirmwareImage mcuFirmware, FirmwareImage dspFirmware);
    void ForceBootloader() const;
    void ForceReset() const;
    void RequestFirmwareUpdate(std::size_t place);
    void DoSendFirmware() const;
    void SendFirmware(ByteSpan image) const;
    void SendOneMidiShortDataMsg(ByteSpan page) const;

    Callback<ByteSpan> _send;
    LogSink& _log;
    // The main controller's, then the signal processor's.
    std::array<FirmwareImage, 2> _firmwareBytes;
    // The place in `_firmwareBytes`; missing while idle.
    std::optional<std::size_t> _firmwareCurrentlyUpdating;
    std::size_t _firmwarePageSize = 118;
    bool _dataWasLost = false;
};

} // namespace tessary
