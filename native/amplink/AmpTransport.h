// A way to find amps and to carry bytes to and from one of them.
#pragma once

#include "platform/Bytes.h"
#include "platform/events/EventDispatcher.h"

#include <QString>

namespace tessary {

enum class AmpBus { Usb, BluetoothLe };

struct FoundAmp {
    QString name;
    QString uid;
    AmpBus bus = AmpBus::Usb;
};

// The UUIDs of the amp's MIDI service and its characteristics.
struct BluetoothProfile {
    QString service;
    QString notify;
    QString writeWithoutResponse;
    QString writeWithResponse;
};

// The numbers are those that the app is given.
enum class BluetoothState { Unknown, PoweredOn, PoweredOff, Unauthorised, Resetting, Unsupported };

// The line to one amp. Destroying it hangs up, which is safe from any of its listeners.
class AmpChannel : public EventDispatcher {
public:
    static constexpr EventType<> OPENED{"opened"};
    // The amp's bytes, cut anywhere.
    static constexpr EventType<Bytes> RECEIVED{"received"};
    // The amp is gone or, when it comes in place of `OPENED`, could not be reached.
    static constexpr EventType<> CLOSED{"closed"};

    // Takes one whole message and returns at once. Only called while the channel is open.
    virtual void write(ByteSpan message, bool withResponse) = 0;

protected:
    // The events go out later, in order. Nothing follows `CLOSED`.
    void reportOpened();
    void reportReceived(Bytes bytes);
    void reportClosed();

private:
    bool _closed = false;
};

class AmpTransport {
public:
    virtual ~AmpTransport() = default;

    // Answers every call exactly once, later and within a few seconds, whatever goes wrong.
    virtual void scan(Callback<std::vector<FoundAmp>> done) = 0;
    // The channel must not outlive the transport.
    virtual std::unique_ptr<AmpChannel> open(const FoundAmp& amp, const BluetoothProfile& profile) = 0;

    virtual bool findsUsbAmps() const { return true; }
    virtual BluetoothState bluetoothState() { return BluetoothState::Unsupported; }
};

} // namespace tessary
