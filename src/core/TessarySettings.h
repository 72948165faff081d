// The app's settings, looked up by id.
#pragma once

#include "core/objects/Setting.h"

#include <vector>

namespace tessary {

struct TessarySettings {
    std::vector<Setting> Settings;

    // The last setting with that id; null for id 0 or no match.
    const Setting* getSettingById(int id) const;
    Setting* getSettingById(int id);

    bool autoConnect() const;
};

} // namespace tessary
