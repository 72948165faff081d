// The kind of host that the app runs on.
#pragma once

#include "core/util/CStringUtils.h"

namespace tessary {

// Every iOS device is detected as `iPhone`.
enum class DeviceType { Unknown, iPhone, iPad, iPadRet, Android, WindowsPc, MacOSX, Linux };

inline constexpr auto deviceTypes = CStringUtils::InitEnumConstants<DeviceType>(
    "Unknown", "iPhone", "iPad", "iPadRet", "Android", "WindowsPc", "MacOSX", "Linux");

DeviceType getDeviceType();

constexpr bool isIOS(DeviceType type) {
    return type == DeviceType::iPhone || type == DeviceType::iPad || type == DeviceType::iPadRet;
}

constexpr bool isPhone(DeviceType type) {
    return isIOS(type) || type == DeviceType::Android;
}

} // namespace tessary
