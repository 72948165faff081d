// The state of the phone's Bluetooth radio.
#pragma once

namespace tessary {

enum class BluetoothStatus { POWERED_ON, POWERED_OFF, UNSUPPORTED, UNAUTHORISED, RESETTING, UNKNOWN };

} // namespace tessary
