// The machine's own sound outputs. Making one costs nothing: the sound server is first asked on first use,
// and an output asks it only on the sound's own thread.
#pragma once

#include "platform/sound/SoundOutput.h"

namespace tessary {

class MachineSound final : public SoundSystem {
public:
    // Whether or not the app plays through them.
    static QStringList machineOutputNames();

private:
    QStringList listOutputs() override { return machineOutputNames(); }
    std::unique_ptr<SoundOutput> openOutput(const QString& name) override;
};

} // namespace tessary
