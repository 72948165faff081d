/*
 * Reaches the sound module's functions by name through `moduleFunction`, both to list the outputs
 * and to open one.
 */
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
    // The opener keeps its own copy of the name, as it may run after this call has returned. The
    // device stays null when the module finds none.
    return std::make_unique<DeviceOutput>([name] {
        std::unique_ptr<SoundDevice> device;
        moduleFunction<decltype(openSoundDevice)>("sound", "openSoundDevice")(name, device);
        return device;
    });
}

} // namespace tessary
