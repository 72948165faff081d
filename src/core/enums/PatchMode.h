// Which list of presets the app works on, and where a save goes.
#pragma once

namespace tessary {

enum class PatchMode {
    None,    // until the settings have loaded
    ZARN,    // amp mode: the amp's 100 slots
    TESSARY, // library mode: the app's own presets
};

} // namespace tessary
