// The seven stages of the amp's chain. Code that does the same for each walks this table.
#pragma once

#include "core/midiConstants.h"
#include "core/objects/Device.h"

#include <array>

namespace tessary {

struct Stage {
    std::size_t index;
    QLatin1String type;
    int powerCc;
    int modelCc;

    constexpr bool isEffect() const { return index >= 3; }
    constexpr bool operator==(const Stage& other) const { return index == other.index; }
};

inline constexpr Stage PRE_AMP_STAGE{0, Device::DEVICE_TYPE_PRE_AMP, COM_MIDI_ControlChange_Amp_State,
                                     COM_MIDI_ControlChange_Amp_Type};
inline constexpr Stage POWER_AMP_STAGE{1, Device::DEVICE_TYPE_POWER_AMP,
                                       COM_MIDI_ControlChange_PowerAmp_State,
                                       COM_MIDI_ControlChange_PowerAmp_Type};
inline constexpr Stage CABINET_STAGE{2, Device::DEVICE_TYPE_CABINET, COM_MIDI_ControlChange_Cabinet_State,
                                     COM_MIDI_ControlChange_Cabinet_Type};
inline constexpr Stage PEDAL_STAGE{3, Device::DEVICE_TYPE_PEDAL, COM_MIDI_ControlChange_Pedal_State,
                                   COM_MIDI_ControlChange_Pedal_Type};
inline constexpr Stage MODULATION_STAGE{4, Device::DEVICE_TYPE_MODULATION,
                                        COM_MIDI_ControlChange_Modulation_State,
                                        COM_MIDI_ControlChange_Modulation_Type};
inline constexpr Stage DELAY_STAGE{5, Device::DEVICE_TYPE_DELAY, COM_MIDI_ControlChange_Delay_State,
                                   COM_MIDI_ControlChange_Delay_Type};
inline constexpr Stage REVERB_STAGE{6, Device::DEVICE_TYPE_REVERB, COM_MIDI_ControlChange_Reverb_State,
                                    COM_MIDI_ControlChange_Reverb_Type};

inline constexpr std::array stages{PRE_AMP_STAGE,    POWER_AMP_STAGE, CABINET_STAGE, PEDAL_STAGE,
                                   MODULATION_STAGE, DELAY_STAGE,     REVERB_STAGE};

// One `T` for each stage, by the stage's `index`.
template <class T>
using PerStage = std::array<T, stages.size()>;

// Null for a text that is none of the seven types.
inline const Stage* findStage(const QString& type) {
    for (const Stage& stage : stages) {
        if (stage.type == type)
            return &stage;
    }
    return nullptr;
}

} // namespace tessary
