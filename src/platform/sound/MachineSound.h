// The machine's own sound outputs. Making one costs nothing: the sound server is first asked on first use.
#pragma once

#include "platform/sound/SoundOutput.h"

namespace tessary {

class MachineSound final : public SoundSystem {
    QStringList listOutputs() override;
    std::unique_ptr<SoundOutput> openOutput(const QString& name) override;
};

} // namespace tessary
