// An amp to run and test the app against. It knows only bytes and shares no protocol code with the app, so
// that each checks the other.
#pragma once

#include "native/amplink/AmpTransport.h"
#include "platform/time/Timer.h"
#include "simulators/amp/SimulatedBootLoader.h"
#include "simulators/amp/SimulatedPreset.h"

#include <deque>
#include <optional>
#include <random>
#include <set>

namespace tessary {

struct AmpIdentity {
    struct Version {
        std::uint8_t major;
        std::uint8_t minor;
    };

    QString name = "ZARN Stage 50";
    AmpBus bus = AmpBus::BluetoothLe;
    // Up to ten characters. Amps in the same room need different ones; left empty, the room gives one.
    std::string serialNumber;
    // Before 1.3 the amp doesn't answer requests for several names.
    Version firmware{1, 4};
    Version dsp{1, 1};
    std::string bluetoothVersion = "V2.5";
    // The phone is paired with it, and plays through it while it is on.
    bool usedForAudio = true;
};

// How the amp lets the app down. Each is off by default; several may be on at once.
struct AmpFaults {
    Duration replyDelay{};
    // Each reply's delay is replyDelay plus up to this much more, in whole milliseconds drawn from `seed`, so
    // that a later reply can overtake an earlier one. The same seed draws the same delays.
    Duration replyJitter{};
    // Each reply comes a second time, this long after the first.
    std::optional<Duration> repeatsAfter;
    std::uint32_t seed = 1;
    // It hears and obeys the app, but never replies.
    bool silent = false;
    // With 3, every third SysEx from the app is lost.
    int forgetsEvery = 0;
    bool refusesConnections = false;
    // It plays a preset that it is sent, but keeps none in a slot.
    bool refusesStores = false;
    // Reads of these slots are never answered, nor reads of the active preset while one of them is active.
    std::set<int> unansweredSlots;
    // Dumps of these slots come one byte short, 74 bytes with the F7, and so do dumps of the active preset
    // while one of them is active.
    std::set<int> shortDumpSlots;
    // Its answers to a store and to a set-active end after the two bytes that say how it went, with no slot.
    bool bareStoreReplies = false;
};

class SimulatedAmp : public Owner {
public:
    static constexpr int SLOT_COUNT = 100;
    // How long it is gone after a request to reset or to enter its boot loader.
    static constexpr Duration RESTART_TIME = 500ms;

    struct Message {
        Bytes bytes;
        bool withResponse = false;
        bool operator==(const Message&) const = default;
    };

    explicit SimulatedAmp(AmpIdentity ampIdentity);

    AmpIdentity identity;
    AmpFaults faults;
    SimulatedBootLoader bootLoader;

    // The front panel: acts on the control and program changes among the bytes, and sends them as they are.
    void send(const Bytes& bytes);
    // The slots survive, and unsaved changes don't.
    void switchOff();
    void switchOn();

    // What the app has sent, oldest first.
    std::vector<Bytes> received() const;
    std::vector<Message> receivedWithFlags() const { return {_received.begin(), _received.end()}; }
    void clearReceived() { _received.clear(); }

    SimulatedPreset& slot(int number) { return _slots.at(number); }
    SimulatedPreset& activePreset() { return _activePreset; }
    int activeSlot() const { return _activeSlot; }
    bool isOn() const { return _power == Power::On || isInBootLoader(); }
    bool isInBootLoader() const { return _power == Power::BootLoader; }
    bool isConnected() const { return static_cast<bool>(_transmit); }
    bool isTuning() const { return _tunerTimer.running(); }

    // The transport's side. The amp serves one phone, until the callbacks' owner ends or `hungUp` is called.
    bool accept(Callback<Bytes> transmit, Callback<> hungUp);
    void receive(ByteSpan message, bool withResponse);

private:
    enum class Power { Off, On, BootLoader };

    void restart(Power into);
    void followChannelMessages(ByteSpan bytes);
    void selectSlot(int number);
    void setTuning(bool on);
    void sendTunerReading();

    void obeySysEx(ByteSpan message);
    void obeyCommand(std::uint8_t command, ByteSpan data);
    void obeyPresetCommand(std::uint8_t command, std::uint8_t action, std::uint8_t number, ByteSpan data);
    bool store(std::uint8_t command, int number, ByteSpan data);
    Bytes deviceInfo() const;
    Bytes names(int first, int count) const;
    void replyWithPreset(std::uint8_t command, int number, const SimulatedPreset& preset);
    void reply(const Bytes& head, ByteSpan data = {});
    Duration replyDelay();

    Power _power = Power::On;
    std::array<SimulatedPreset, SLOT_COUNT> _slots;
    SimulatedPreset _activePreset;
    int _activeSlot = 0;

    Callback<Bytes> _transmit;
    Callback<> _hungUp;
    std::deque<Message> _received;
    int _sysExCount = 0;
    std::mt19937 _dice;
    std::optional<std::uint32_t> _diceSeed;

    int _tunerReadings = 0;
    Timer _tunerTimer{this, &SimulatedAmp::sendTunerReading};
    Power _powerAfterRestart = Power::On;
    Timer _restartTimer{this, [this] { _power = _powerAfterRestart; }};
};

} // namespace tessary
