#include "platform/sound/MachineSound.h"

#include "platform/runtime/Module.h"
#include "platform/sound/SoundModule.h"

namespace tessary {

QStringList MachineSound::machineOutputNames() {
    QStringList names;
    moduleFunction<decltype(listSoundOutputs)>("sound", "listSoundOutputs")(names);
    return names;
}

std::unique_ptr<SoundOutput> MachineSound::openOutput(const QString& name) {
    std::unique_ptr<SoundOutput> output;
    moduleFunction<decltype(openSoundOutput)>("sound", "openSoundOutput")(name, output);
    return output;
}

} // namespace tessary
