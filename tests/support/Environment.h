// Every test runs without a display, in the same time zone, and far from any real keychain or radio.
#pragma once

#include <QByteArray>

namespace tessary::test {

// Before the application object is made.
inline void setUpEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
    qputenv("TZ", "UTC");
}

} // namespace tessary::test
