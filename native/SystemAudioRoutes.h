// The machine's real sound outputs and paired Bluetooth devices, read afresh on each call.
#pragma once

#include "native/AudioRoutes.h"

namespace tessary {

// Without a sound system or a Bluetooth service the lists are empty.
class SystemAudioRoutes final : public AudioRoutes {
public:
    QStringList outputNames() override;
    std::vector<PairedDevice> pairedDevices() override;
};

} // namespace tessary
