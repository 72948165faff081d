/*
 * Gathers amps over scans of a fixed length and turns a peripheral's events into a message
 * channel. Calls to `scan` queue their callbacks; the first starts discovery, later ones join it,
 * and the timer or a failure ends it for all through `finishScan`. `open` wraps a new connection
 * in a `BluetoothChannel`, which cuts messages into pieces that fit the link and holds the queue
 * back while a confirmation is outstanding.
 */
#include "native/amplink/bluetooth/BluetoothTransport.h"

#include "platform/events/EventLoop.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace tessary {
namespace {

// Shorter than the five seconds between the app's scans.
constexpr Duration SCAN_TIME = 3s;
// Runs from the channel's construction until `READY`.
constexpr Duration CONNECT_TIMEOUT = 15s;
// Counted afresh for each piece written with response, not for a whole message.
constexpr Duration CONFIRMATION_TIMEOUT = 5s;
// On iOS the app only goes on scanning after an empty result, so the neighbours' devices must not count.
constexpr QLatin1String AMP_NAME_PREFIX{"ZARN"};

class BluetoothChannel final : public AmpChannel {
public:
    BluetoothChannel(std::unique_ptr<BluetoothPeripheral> peripheral, BluetoothProfile profile)
        : _peripheral(std::move(peripheral)), _profile(std::move(profile)) {
        // Listening after the connection was begun loses nothing, since a peripheral dispatches no
        // event from inside a call.
        _peripheral->addEventListener(BluetoothPeripheral::READY, this, &BluetoothChannel::ready);
        _peripheral->addEventListener(BluetoothPeripheral::NOTIFIED, this, &BluetoothChannel::reportReceived);
        _peripheral->addEventListener(BluetoothPeripheral::WRITE_CONFIRMED, this,
                                      &BluetoothChannel::confirmed);
        _peripheral->addEventListener(BluetoothPeripheral::LOST, this, &BluetoothChannel::reportClosed);
        _timeout.startOnce(CONNECT_TIMEOUT);
    }

    // With room for 20 bytes, a message of 50 is queued as pieces of 20, 20 and 10. The length
    // must be above zero, or the loop would not end. An empty message queues nothing.
    void write(ByteSpan message, bool withResponse) override {
        while (!message.empty()) {
            const ByteSpan piece = message.first(std::min(message.size(), _peripheral->maxWriteLength()));
            _outbox.push_back({Bytes(piece.begin(), piece.end()), withResponse});
            message = message.subspan(piece.size());
        }
        flush();
    }

private:
    struct Piece {
        Bytes bytes;
        bool withResponse;
    };

    void ready() {
        _timeout.stop();
        reportOpened();
    }

    void confirmed() {
        _timeout.stop();
        _awaitingConfirmation = false;
        flush();
    }

    // A write without response would overtake those that wait for theirs, and land in the middle of a SysEx.
    void flush() {
        // The piece that awaits its confirmation has already left the queue, as the loop pops it
        // before testing the flag again; `confirmed` then goes on with the one behind it.
        for (; !_outbox.empty() && !_awaitingConfirmation; _outbox.pop_front()) {
            const Piece& piece = _outbox.front();
            _awaitingConfirmation = piece.withResponse;
            if (piece.withResponse)
                _timeout.startOnce(CONFIRMATION_TIMEOUT);
            _peripheral->write(piece.withResponse ? _profile.writeWithResponse
                                                  : _profile.writeWithoutResponse,
                               piece.bytes, piece.withResponse);
        }
    }

    std::unique_ptr<BluetoothPeripheral> _peripheral;
    BluetoothProfile _profile;
    std::deque<Piece> _outbox;
    bool _awaitingConfirmation = false;
    // One timer serves both waits, and running out closes the channel just as `LOST` does.
    Timer _timeout{this, &BluetoothChannel::reportClosed};
};

} // namespace

BluetoothTransport::BluetoothTransport(std::unique_ptr<BluetoothRadio> radio) : _radio(std::move(radio)) {
    _radio->addEventListener(BluetoothRadio::DISCOVERED, this, &BluetoothTransport::discovered);
    _radio->addEventListener(BluetoothRadio::DISCOVERY_FAILED, this, &BluetoothTransport::scanFailed);
}

void BluetoothTransport::scan(Callback<std::vector<FoundAmp>> done) {
    _waiting.push_back(std::move(done));
    // A caller that joins one second into a scan is answered two seconds later, with the same list
    // as the first.
    if (_scanTimer.running())
        return;

    _found.clear();
    // `Unauthorised` is not turned away here, because only another discovery can show whether
    // permission has been given since.
    const BluetoothState state = _radio->state();
    if (state == BluetoothState::Unsupported) {
        scanFailed("there is no Bluetooth adapter");
    } else if (state == BluetoothState::PoweredOff) {
        scanFailed("Bluetooth is switched off");
    } else {
        _scanTimer.startOnce(SCAN_TIME);
        _radio->startDiscovery();
    }
}

// A device first reported without its name is passed over and gets in once a later report carries
// it. After that its `uid` keeps repeats out.
void BluetoothTransport::discovered(const FoundAmp& device) {
    if (device.name.startsWith(AMP_NAME_PREFIX) &&
        std::ranges::count(_found, device.uid, &FoundAmp::uid) == 0)
        _found.push_back(device);
}

void BluetoothTransport::scanFailed(const QString& reason) {
    _complaint.make("No Bluetooth amp can be found: " + reason);
    finishScan();
}

void BluetoothTransport::finishScan() {
    _scanTimer.stop();
    _radio->stopDiscovery();
    // The queue is emptied first, so each callback is answered once. After a failure they get what
    // had been found until then, which is an empty list if discovery never began.
    for (Callback<std::vector<FoundAmp>>& done : std::exchange(_waiting, {}))
        post(std::move(done).bind(_found));
}

std::unique_ptr<AmpChannel> BluetoothTransport::open(const FoundAmp& amp, const BluetoothProfile& profile) {
    return std::make_unique<BluetoothChannel>(_radio->connect(amp.uid, profile), profile);
}

} // namespace tessary
