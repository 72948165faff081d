#include "native/amplink/usb/UsbTransport.h"

#include "native/amplink/usb/MidiPorts.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Timer.h"

#include <QSocketNotifier>

#include <deque>
#include <thread>

namespace tessary {
namespace {

// Devices aren't watched for, so a connected amp's port is looked for this often.
constexpr Duration PRESENCE_INTERVAL = 500ms;
// ALSA silently drops what overruns its buffer. The speed of a MIDI cable is one that every device keeps up
// with.
constexpr Duration TIME_PER_BYTE = 320us;

class UsbChannel final : public AmpChannel {
public:
    UsbChannel(Worker& worker, const QString& name) : _worker(worker) {
        QObject::connect(&_inboxWatch, &QSocketNotifier::activated,
                         [this] { runGuarded([this] { hear(); }); });
        attempt(
            [name, inbox = _inbox](Ports& ports) {
                ports.emplace().open(name, inbox);
                return true;
            },
            {this, &UsbChannel::opened});
    }

    ~UsbChannel() override {
        attempt([](Ports& ports) {
            ports.reset();
            return true;
        });
    }

    void write(ByteSpan message, bool) override {
        _outbox.emplace_back(message.begin(), message.end());
        if (_outbox.size() == 1)
            sendFirst();
    }

private:
    using Ports = std::optional<MidiPorts>;

    // Runs the job on the worker's thread. When it fails, by its answer or by throwing, the amp is gone.
    void attempt(std::function<bool(Ports&)> job, Callback<> succeeded = {}) {
        _worker.run<bool>(
            [job = std::move(job), ports = _ports] {
                try {
                    return job(*ports);
                } catch (const std::exception& error) {
                    qWarning("The USB amp can't be reached: %s", error.what());
                    return false;
                }
            },
            {this, [this, succeeded = std::move(succeeded)](bool success) {
                 success ? succeeded() : reportClosed();
             }});
    }

    void opened() {
        reportOpened();
        _presenceTimer.start(PRESENCE_INTERVAL);
    }

    void hear() {
        auto [bytes, overflowed] = _inbox->take();
        if (!bytes.empty())
            reportReceived(std::move(bytes));
        // Rather than lose what came after, the amp is let go.
        if (overflowed) {
            qWarning("The USB amp can't be heard: it sent more than the app could take in time");
            _inboxWatch.setEnabled(false);
            reportClosed();
        }
    }

    void checkPresence() {
        attempt([](Ports& ports) { return ports->isStillPluggedIn(); });
    }

    // The worker gets one message at a time, so that scans and hanging up don't wait for a whole firmware
    // image.
    void sendFirst() {
        attempt(
            [message = _outbox.front()](Ports& ports) {
                ports->send(message);
                std::this_thread::sleep_for(TIME_PER_BYTE * message.size());
                return true;
            },
            {this, &UsbChannel::firstSent});
    }

    void firstSent() {
        _outbox.pop_front();
        if (!_outbox.empty())
            sendFirst();
    }

    Worker& _worker;
    std::shared_ptr<Ports> _ports = std::make_shared<Ports>();
    // The MIDI system's thread wakes this one through the inbox rather than posting to the event loop, which
    // would allocate and lock on JACK's real-time thread. A drain timer would poll all the while the amp is
    // silent, and add its period to every reply.
    std::shared_ptr<MidiInbox> _inbox = std::make_shared<MidiInbox>();
    QSocketNotifier _inboxWatch{_inbox->wakeUpHandle(), QSocketNotifier::Read};
    std::deque<Bytes> _outbox;
    Timer _presenceTimer{this, &UsbChannel::checkPresence};
};

} // namespace

void UsbTransport::scan(Callback<std::vector<FoundAmp>> done) {
    const auto list = [this] {
        std::vector<FoundAmp> amps;
        try {
            for (const MidiDevice& device : MidiPorts().devices())
                amps.push_back({device.name, "usb:" + device.name, AmpBus::Usb});
        } catch (const std::exception& error) {
            _complaint.make(QString("No USB amp can be found: ") + error.what());
        }
        return amps;
    };
    _worker.run<std::vector<FoundAmp>>(list, std::move(done));
}

std::unique_ptr<AmpChannel> UsbTransport::open(const FoundAmp& amp, const BluetoothProfile&) {
    return std::make_unique<UsbChannel>(_worker, amp.name);
}

} // namespace tessary
