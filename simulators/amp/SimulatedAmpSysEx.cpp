// The simulated amp's side of the SysEx requests and replies.
#include "simulators/amp/SimulatedAmp.h"

#include <algorithm>

namespace tessary {
namespace {

constexpr std::uint8_t END = 0xF7;
constexpr std::array<std::uint8_t, 4> MAKER_START{0xF0, 0x00, 0x21, 0x15};
// Family, model and device.
constexpr std::array<std::uint8_t, 3> ADDRESS{0x01, 0x02, 0x00};
constexpr std::uint8_t ANY_ADDRESS = 0x7F;
constexpr std::size_t COMMAND_AT = MAKER_START.size() + ADDRESS.size();
constexpr std::uint8_t FIRMWARE_PAGE = 0x24;
constexpr std::size_t TEXT_LENGTH = 10;

enum Command : std::uint8_t {
    Reset = 0x01,
    EnterBootLoader = 0x02,
    GetInfo = 0x10,
    Info = 0x11,
    BeginUpdate = 0x20,
    BluetoothModule = 0x62,
    SlotPreset = 0x72,
    ActivePreset = 0x73,
};
enum Action : std::uint8_t { Get = 1, Set, Got, Stored, NotStored, NineNames, OneName, ThreeNames };
constexpr std::uint8_t MODULE_VERSION = 4;

void append(Bytes& bytes, ByteSpan more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

Bytes filled(std::string text, std::size_t length, char filler) {
    text.resize(length, filler);
    return {text.begin(), text.end()};
}

bool isForThisAmp(ByteSpan message) {
    const auto meansUs = [](std::uint8_t asked, std::uint8_t own) {
        return asked == own || asked == ANY_ADDRESS;
    };
    return message.size() > COMMAND_AT &&
           std::ranges::equal(message.first(MAKER_START.size()), MAKER_START) &&
           std::ranges::equal(message.subspan(MAKER_START.size(), ADDRESS.size()), ADDRESS, meansUs);
}

} // namespace

void SimulatedAmp::obeySysEx(ByteSpan message) {
    if (message.size() < 3 || message.back() != END)
        return;
    message = message.first(message.size() - 1);
    if (isForThisAmp(message)) {
        obeyCommand(message[COMMAND_AT], message.subspan(COMMAND_AT + 1));
    } else if (isInBootLoader() && message[1] == FIRMWARE_PAGE) {
        if (const std::optional<Bytes> answer = bootLoader.takePage(message.subspan(2)))
            reply(*answer);
    }
}

void SimulatedAmp::obeyCommand(std::uint8_t command, ByteSpan data) {
    if (command == Reset || command == EnterBootLoader) {
        restart(command == Reset ? Power::On : Power::BootLoader);
    } else if (isInBootLoader()) {
        if (command == BeginUpdate)
            reply(bootLoader.beginUpdate(data));
    } else if (command == GetInfo) {
        reply({Info}, deviceInfo());
    } else if (command == BluetoothModule && std::ranges::equal(data, Bytes{Get, MODULE_VERSION})) {
        reply({command, Got, MODULE_VERSION}, filled(identity.bluetoothVersion, TEXT_LENGTH, ' '));
    } else if ((command == SlotPreset || command == ActivePreset) && data.size() >= 2) {
        obeyPresetCommand(command, data[0], data[1], data.subspan(2));
    }
}

void SimulatedAmp::obeyPresetCommand(std::uint8_t command, std::uint8_t action, std::uint8_t number,
                                     ByteSpan data) {
    const bool knowsGroups =
        std::pair<int, int>(identity.firmware.major, identity.firmware.minor) >= std::pair(1, 3);
    if (action == Set) {
        Bytes answer{command, store(command, number, data) ? Stored : NotStored, number};
        if (faults.bareStoreReplies)
            answer.pop_back();
        reply(answer);
    } else if (command == ActivePreset) {
        if (action == Get)
            replyWithPreset(command, _activeSlot, _activePreset);
    } else if (number < SLOT_COUNT) {
        if (action == Get)
            replyWithPreset(command, number, _slots[number]);
        else if (action == OneName)
            reply({command, action, number}, names(number, 1));
        else if (knowsGroups && (action == ThreeNames || action == NineNames))
            reply({command, action, number}, names(number, action == ThreeNames ? 3 : 9));
    }
}

bool SimulatedAmp::store(std::uint8_t command, int number, ByteSpan data) {
    const std::optional<SimulatedPreset> preset = SimulatedPreset::fromData(data);
    if (!preset || number >= SLOT_COUNT || (command == SlotPreset && faults.refusesStores))
        return false;
    if (command == SlotPreset) {
        _slots[number] = *preset;
    } else {
        _activePreset = *preset;
        _activeSlot = number;
    }
    return true;
}

Bytes SimulatedAmp::deviceInfo() const {
    Bytes info{0}; // Status
    append(info, filled(identity.serialNumber, TEXT_LENGTH, '\0'));
    append(info, Bytes{1, 0, 1, 0}); // Hardware and boot loader versions
    info.push_back(2);               // Submodules
    append(info, Bytes{SimulatedBootLoader::MCU, 1, 0, identity.firmware.major, identity.firmware.minor});
    append(info, Bytes{SimulatedBootLoader::DSP, 1, 0, identity.dsp.major, identity.dsp.minor});
    info.push_back(0); // Additional devices
    return info;
}

Bytes SimulatedAmp::names(int first, int count) const {
    Bytes bytes;
    for (int number = first; number < first + count; ++number)
        append(bytes,
               filled(number < SLOT_COUNT ? _slots[number].name() : "", SimulatedPreset::NAME_LENGTH, ' '));
    return bytes;
}

void SimulatedAmp::replyWithPreset(std::uint8_t command, int number, const SimulatedPreset& preset) {
    if (faults.unansweredSlots.contains(number))
        return;
    ByteSpan data = preset.data();
    if (faults.shortDumpSlots.contains(number))
        data = data.first(data.size() - 1);
    reply({command, Got, static_cast<std::uint8_t>(number)}, data);
}

void SimulatedAmp::reply(const Bytes& head, ByteSpan data) {
    if (faults.silent)
        return;
    Bytes message(MAKER_START.begin(), MAKER_START.end());
    append(message, ADDRESS);
    append(message, head);
    append(message, data);
    message.push_back(END);

    // A late reply is bound to the line of its request, and is lost with it.
    const Duration delay = replyDelay();
    if (delay > 0ms)
        Clock::current().schedule(Clock::now() + delay, Callback(_transmit).bind(message));
    else
        _transmit(message);
    if (faults.repeatsAfter)
        Clock::current().schedule(Clock::now() + delay + *faults.repeatsAfter,
                                  Callback(_transmit).bind(message));
}

Duration SimulatedAmp::replyDelay() {
    if (faults.replyJitter <= 0ms)
        return faults.replyDelay;
    if (_diceSeed != faults.seed) {
        _dice.seed(faults.seed);
        _diceSeed = faults.seed;
    }
    // Plain modulo, because the standard's distributions may draw differently from one library to another.
    const auto longest = std::chrono::duration_cast<std::chrono::milliseconds>(faults.replyJitter).count();
    return faults.replyDelay + std::chrono::milliseconds(_dice() % (longest + 1));
}

} // namespace tessary
