#include "simulators/amp/SimulatedPreset.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace tessary {
namespace {

enum class Kind { Dial, Selector, Power, Model };

struct PresetControl {
    int number;
    Kind kind = Kind::Dial;
    int models = 0;
};

constexpr int VOLUME = 74;
constexpr int DELAY_TIME_HIGH = 31;
constexpr int DELAY_TIME_LOW = 63;
constexpr std::array AMP_STAGE_POWER{81, 114, 116};

// In the order of their bytes, which follow the name and a zero.
constexpr std::size_t FIRST_CONTROL = SimulatedPreset::NAME_LENGTH + 1;
// clang-format off
constexpr std::array controls = std::to_array<PresetControl>({
    {70}, {71}, {72}, {73}, {VOLUME},                                                        // pre-amp dials
    {75, Kind::Power}, {76, Kind::Model, 6}, {77}, {78}, {79}, {80, Kind::Selector},         // pedal
    {81, Kind::Power}, {82, Kind::Model, 14}, {83},                                          // pre-amp
    {85, Kind::Power}, {86, Kind::Model, 5}, {87}, {89}, {90}, {102, Kind::Selector},        // modulation
    {103, Kind::Power}, {104, Kind::Model, 4}, {DELAY_TIME_HIGH}, {DELAY_TIME_LOW},          // delay
    {105}, {106}, {107, Kind::Selector},
    {108, Kind::Power}, {109, Kind::Model, 4}, {110}, {111}, {112}, {113, Kind::Selector},   // reverb
    {114, Kind::Power}, {115, Kind::Model, 4},                                               // power amp
    {116, Kind::Power}, {117, Kind::Model, 8},                                               // cabinet
    {118}, {119},                                                                            // power amp dials
});
// clang-format on
constexpr std::array<std::uint8_t, 6> TRAILER{3, 4, 1, 2, 3, 4};
static_assert(FIRST_CONTROL + controls.size() + TRAILER.size() == SimulatedPreset::Data().size());

constexpr std::array MOODS{"Amber",  "Brittle", "Cinder", "Drowsy", "Feral",
                           "Glassy", "Hollow",  "Lunar",  "Molten", "Woolly"};
constexpr std::array SOUNDS{"Chime", "Crunch", "Drone",   "Growl", "Jangle",
                            "Lead",  "Rumble", "Shimmer", "Swell", "Twang"};

const PresetControl* findControl(int number) {
    const auto control = std::ranges::find(controls, number, &PresetControl::number);
    return control == controls.end() ? nullptr : control;
}

std::size_t offsetOf(int number) {
    const PresetControl* control = findControl(number);
    if (!control)
        throw std::out_of_range("A preset has no control " + std::to_string(number));
    return FIRST_CONTROL + (control - controls.data());
}

bool accepts(const PresetControl& control, int value) {
    return value < (control.kind == Kind::Model ? control.models : 128);
}

} // namespace

SimulatedPreset SimulatedPreset::factory(int slot) {
    SimulatedPreset preset;
    preset.setName(std::string(MOODS.at(slot % 10)) + ' ' + SOUNDS.at((slot + slot / 10) % 10));
    std::ranges::copy(TRAILER, preset._data.end() - TRAILER.size());

    std::mt19937 dice(slot);
    const auto between = [&](int low, int high) { return low + static_cast<int>(dice() % (high - low + 1)); };
    for (const PresetControl& control : controls) {
        if (control.kind == Kind::Dial)
            preset.setControl(control.number, between(10, 117));
        else
            preset.setControl(control.number,
                              between(0, control.kind == Kind::Model ? control.models - 1 : 1));
    }
    for (const int number : AMP_STAGE_POWER)
        preset.setControl(number, 1);
    preset.setControl(VOLUME, between(60, 100));
    const int delayTime = 10 * between(8, 90);
    preset.setControl(DELAY_TIME_HIGH, delayTime / 128);
    preset.setControl(DELAY_TIME_LOW, delayTime % 128);
    return preset;
}

std::optional<SimulatedPreset> SimulatedPreset::fromData(ByteSpan data) {
    SimulatedPreset preset;
    if (data.size() != preset._data.size())
        return std::nullopt;
    std::ranges::copy(data, preset._data.begin());
    const auto isSound = [&](const PresetControl& each) {
        return accepts(each, preset.control(each.number));
    };
    if (!std::ranges::all_of(controls, isSound))
        return std::nullopt;
    // A byte with its top bit set could end a dump early.
    std::replace_if(
        preset._data.begin(), preset._data.end(), [](std::uint8_t byte) { return byte > 127; }, '?');
    return preset;
}

std::string SimulatedPreset::name() const {
    const std::string filled(_data.begin(), _data.begin() + NAME_LENGTH);
    return filled.substr(0, filled.find_last_not_of(' ') + 1);
}

void SimulatedPreset::setName(std::string_view name) {
    std::string filled(name);
    filled.resize(NAME_LENGTH, ' ');
    std::ranges::copy(filled, _data.begin());
}

int SimulatedPreset::control(int number) const {
    return _data[offsetOf(number)];
}

void SimulatedPreset::setControl(int number, int value) {
    _data[offsetOf(number)] = value;
}

int SimulatedPreset::delayTime() const {
    return control(DELAY_TIME_HIGH) * 128 + control(DELAY_TIME_LOW);
}

void SimulatedPreset::follow(int number, int value) {
    if (const PresetControl* control = findControl(number); control && accepts(*control, value))
        setControl(number, value);
}

} // namespace tessary
