// The little that the Bluetooth transport needs of a radio, so that its rules can be tested without one.
#pragma once

#include "native/amplink/AmpTransport.h"

namespace tessary {

// A connection to one device, from the first attempt on. Destroying it disconnects.
class BluetoothPeripheral : public EventDispatcher {
public:
    // The profile's service was found and its notifications are on.
    static constexpr EventType<> READY{"ready"};
    static constexpr EventType<Bytes> NOTIFIED{"notified"};
    static constexpr EventType<> WRITE_CONFIRMED{"writeConfirmed"};
    // Any failure, before or after `READY`.
    static constexpr EventType<> LOST{"lost"};

    virtual std::size_t maxWriteLength() const = 0;
    virtual void write(const QString& characteristic, ByteSpan bytes, bool withResponse) = 0;
};

// No event of a radio or a peripheral is dispatched from inside a call to it.
class BluetoothRadio : public EventDispatcher {
public:
    // A device may be reported again, as more of its advertisement arrives.
    static constexpr EventType<FoundAmp> DISCOVERED{"discovered"};
    // The data is the reason.
    static constexpr EventType<QString> DISCOVERY_FAILED{"discoveryFailed"};

    virtual BluetoothState state() = 0;
    virtual void startDiscovery() = 0;
    virtual void stopDiscovery() = 0;
    virtual std::unique_ptr<BluetoothPeripheral> connect(const QString& uid,
                                                         const BluetoothProfile& profile) = 0;
};

} // namespace tessary
