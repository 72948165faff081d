/*
 * Looks for known names in the host's system text; the first match wins, so the order of the tests
 * decides the result.
 */
#include "core/enums/DeviceType.h"

#include "platform/runtime/Runtime.h"

namespace tessary {

DeviceType getDeviceType() {
    const HostDescription& host = Runtime::current().hostDescription();
    if (host.os.contains("iPhone"))
        return DeviceType::iPhone;
    if (host.os.contains("Windows"))
        return DeviceType::WindowsPc;
    if (host.os.contains("Mac OS"))
        return DeviceType::MacOSX;
    // Android may call itself Linux, so it is tested first.
    if (host.os.contains("Android") || host.version.contains("AND "))
        return DeviceType::Android;
    // Reached only when no earlier name matched; a host without any of the names is Unknown.
    return host.os.contains("Linux") ? DeviceType::Linux : DeviceType::Unknown;
}

} // namespace tessary
