// A preset as the simulated amp keeps it: a name, and a value for each control change number.
#pragma once

#include "platform/Bytes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

class SimulatedPreset {
public:
    static constexpr std::size_t NAME_LENGTH = 18;
    // What a dump carries between the slot number and F7.
    using Data = std::array<std::uint8_t, 64>;

    // What the slot holds when the amp is new.
    static SimulatedPreset factory(int slot);
    // Nothing when the data has the wrong length or names a model that the amp doesn't have.
    static std::optional<SimulatedPreset> fromData(ByteSpan data);

    const Data& data() const { return _data; }

    // Without the blanks that fill it up.
    std::string name() const;
    void setName(std::string_view name);

    // Both throw for a number that is no part of a preset. Any value can be set, even an unknown model.
    int control(int number) const;
    void setControl(int number, int value);
    int delayTime() const;

    // Follows a control change, unless its number or the model that it names is unknown.
    void follow(int number, int value);

    bool operator==(const SimulatedPreset&) const = default;

private:
    Data _data{};
};

} // namespace tessary
