// Which of a setting's value fields applies. The database stores the name.
#pragma once

#include "core/util/CStringUtils.h"

namespace tessary {

enum class SettingType {
    None,
    IntFree,
    IntRange,
    NumberFree,
    NumberRange,
    StringFree,
    StringLimited,
    Boolean
};

inline constexpr auto settingTypes = CStringUtils::InitEnumConstants<SettingType>(
    "None", "IntFree", "IntRange", "NumberFree", "NumberRange", "StringFree", "StringLimited", "Boolean");

} // namespace tessary
