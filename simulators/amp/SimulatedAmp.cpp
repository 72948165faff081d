/*
 * Plays an amp's power switch, preset selection and tuner for one connected phone. What the app
 * sends is logged by receive, then goes to the SysEx handling or to the channel messages, which
 * the front panel's send shares. Switching off hangs up and drops unsaved state, and a restart is
 * a switch-off followed by a timer that sets the next power state.
 */
#include "simulators/amp/SimulatedAmp.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tessary {
namespace {

constexpr std::uint8_t TUNER_READING = 0xA0;
constexpr std::uint8_t CONTROL_CHANGE = 0xB0;
constexpr std::uint8_t PROGRAM_CHANGE = 0xC0;
constexpr int TUNER_MODE = 52;
// Programs 0 to 99 pick a slot directly. These two lie beyond the slots and step from the active
// one.
constexpr int NEXT_PRESET = 101;
constexpr int PREVIOUS_PRESET = 108;

// The launcher never clears what was received.
constexpr std::size_t MAX_RECEIVED = 100'000;

// The guitarist plucks each string in turn, and turns its peg a step at a time until it is in tune.
struct PluckedString {
    std::uint8_t note;
    int offset;
};
constexpr int IN_TUNE = 2;
constexpr std::array strings =
    std::to_array<PluckedString>({{40, 2}, {45, 0}, {50, 5}, {55, 2}, {59, 1}, {64, 4}});
constexpr Duration READING_INTERVAL = 100ms;
// Two seconds for each string, with a peg step every half second. That leaves room for three
// steps, just what the string that starts at 5 needs to reach 2.
constexpr int READINGS_PER_STRING = 20;
constexpr int READINGS_PER_PEG_STEP = 5;

} // namespace

SimulatedAmp::SimulatedAmp(AmpIdentity ampIdentity) : identity(std::move(ampIdentity)) {
    for (int number = 0; number < SLOT_COUNT; ++number)
        _slots[number] = SimulatedPreset::factory(number);
    selectSlot(0);
}

void SimulatedAmp::send(const Bytes& bytes) {
    if (_power != Power::On)
        return;
    followChannelMessages(bytes);
    _transmit(bytes);
}

void SimulatedAmp::switchOff() {
    _power = Power::Off;
    _restartTimer.stop();
    setTuning(false);
    // Selecting the slot again reloads the active preset from it, which discards unsaved changes.
    selectSlot(_activeSlot);
    bootLoader.abandonUpdate();
    _transmit = {};
    // Called last, and taken out first, so that the callback finds the amp already off and
    // disconnected.
    std::exchange(_hungUp, {})();
}

void SimulatedAmp::switchOn() {
    // During a restart the switch does nothing, as the timer decides which state comes next.
    if (!isOn() && !_restartTimer.running())
        _power = Power::On;
}

void SimulatedAmp::restart(Power into) {
    // Must come before the timer is started, because switching off stops it.
    switchOff();
    _powerAfterRestart = into;
    _restartTimer.startOnce(RESTART_TIME);
}

std::vector<Bytes> SimulatedAmp::received() const {
    std::vector<Bytes> messages;
    for (const Message& message : _received)
        messages.push_back(message.bytes);
    return messages;
}

bool SimulatedAmp::accept(Callback<Bytes> transmit, Callback<> hungUp) {
    if (!isOn() || isConnected() || faults.refusesConnections)
        return false;
    _transmit = std::move(transmit);
    _hungUp = std::move(hungUp);
    return true;
}

void SimulatedAmp::receive(ByteSpan message, bool withResponse) {
    if (_received.size() == MAX_RECEIVED)
        _received.pop_front();
    _received.push_back({Bytes(message.begin(), message.end()), withResponse});

    if (!message.empty() && message.front() == 0xF0) {
        // With 3, the third, sixth and ninth SysEx are lost, though they still appear in the log.
        // The count advances only while the fault is on.
        const bool forgotten = faults.forgetsEvery > 0 && ++_sysExCount % faults.forgetsEvery == 0;
        if (!forgotten)
            obeySysEx(message);
    } else if (_power == Power::On) {
        followChannelMessages(message);
    }
}

void SimulatedAmp::followChannelMessages(ByteSpan bytes) {
    // Moves on by one byte, not by one message. MIDI data bytes are below 0x80, so none is
    // mistaken for a status: B0 34 01 C0 05 in hex turns the tuner on and then selects slot 5.
    for (; bytes.size() >= 2; bytes = bytes.subspan(1)) {
        const int number = bytes[1];
        if (bytes[0] == PROGRAM_CHANGE && number == NEXT_PRESET)
            selectSlot(_activeSlot + 1);
        else if (bytes[0] == PROGRAM_CHANGE)
            selectSlot(number == PREVIOUS_PRESET ? _activeSlot - 1 : number);
        else if (bytes[0] == CONTROL_CHANGE && bytes.size() >= 3 && number == TUNER_MODE)
            setTuning(bytes[2] == 1);
        else if (bytes[0] == CONTROL_CHANGE && bytes.size() >= 3)
            _activePreset.follow(number, bytes[2]);
    }
}

void SimulatedAmp::selectSlot(int number) {
    // Stepping doesn't wrap: next at slot 99 and previous at slot 0 change nothing.
    if (number < 0 || number >= SLOT_COUNT)
        return;
    _activeSlot = number;
    // A copy, so control changes alter the active preset and leave the slot as it was.
    _activePreset = _slots[number];
}

void SimulatedAmp::setTuning(bool on) {
    if (!on) {
        _tunerTimer.stop();
    } else if (!isTuning()) {
        _tunerReadings = 0;
        _tunerTimer.start(READING_INTERVAL);
    }
}

void SimulatedAmp::sendTunerReading() {
    // The phone can go without switchOff being called, so the tuner stops itself here.
    if (!isConnected()) {
        setTuning(false);
        return;
    }
    const int reading = _tunerReadings++;
    // Reading 45 falls to the third string, note 50, with one step done: its offset goes from 5 to
    // 4. Reading 120 starts over with the first string.
    const PluckedString string = strings[reading / READINGS_PER_STRING % strings.size()];
    const int steps =
        std::min(reading % READINGS_PER_STRING / READINGS_PER_PEG_STEP, std::abs(string.offset - IN_TUNE));
    // Steps lead towards the tuned offset from either side, and the limit above keeps them from
    // passing it.
    const int offset = string.offset + (string.offset < IN_TUNE ? steps : -steps);
    _transmit({TUNER_READING, string.note, static_cast<std::uint8_t>(offset)});
}

} // namespace tessary
