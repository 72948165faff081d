// The machine's Bluetooth adapter, through Qt Bluetooth.
#pragma once

#include "native/amplink/bluetooth/BluetoothRadio.h"

namespace tessary {

// The adapter is not touched before the radio's first use.
std::unique_ptr<BluetoothRadio> makeSystemRadio();

} // namespace tessary
