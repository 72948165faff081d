/*
 * Finds settings by a linear search from the back of the list, and gives the built-in default when
 * the auto-connect setting is absent.
 */
#include "core/TessarySettings.h"

#include <algorithm>
#include <utility>

namespace tessary {

const Setting* TessarySettings::getSettingById(int id) const {
    const auto found = std::ranges::find(Settings.rbegin(), Settings.rend(), id, &Setting::Id);
    return id == 0 || found == Settings.rend() ? nullptr : &*found;
}

Setting* TessarySettings::getSettingById(int id) {
    // Casting const away is legal here, because this overload runs only on a non-const object.
    return const_cast<Setting*>(std::as_const(*this).getSettingById(id));
}

bool TessarySettings::autoConnect() const {
    const Setting* setting = getSettingById(Setting::SETTING_ID_AUTO_CONNECT);
    return setting ? setting->BooleanValue : Setting::SETTING_DEFAULT_VALUE_AUTO_CONNECT;
}

} // namespace tessary
