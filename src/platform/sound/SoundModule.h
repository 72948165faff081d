// What the sound module offers. It keeps Qt Multimedia and the sound server's libraries out of the start.
#pragma once

#include "platform/sound/DeviceOutput.h"

namespace tessary {

// The default output comes first.
extern "C" Q_DECL_EXPORT void listSoundOutputs(QStringList& names);
// The device of that name, or else the default one; it may fail at once. Leaves `device` alone when there is
// none. It waits for the sound server, so it runs on the sound's own thread, which alone uses the device.
extern "C" Q_DECL_EXPORT void openSoundDevice(const QString& name, std::unique_ptr<SoundDevice>& device);

} // namespace tessary
