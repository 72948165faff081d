// The song picker of Android, which also lists the paired Bluetooth devices.
#pragma once

#include "native/AudioRoutes.h"
#include "native/songpicker/NativeSongPicker.h"

namespace tessary {

class AndroidSongPicker final : public NativeSongPicker {
public:
    AndroidSongPicker(Host& host, AudioRoutes& routes);
};

} // namespace tessary
