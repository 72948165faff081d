// How a dial or selector reports to its owner.
#pragma once

#include "core/objects/Parameter.h"
#include "platform/events/EventDispatcher.h"

namespace tessary {

struct ControlChangeData {
    int controlId = 0;
    ParameterPtr parameter;
    // The new position of the control, 0 to 1.
    double setting = 0;
    QString name;
};

namespace ControlChangeEvent {

inline constexpr EventType<ControlChangeData> CONTROL_CHANGE{"ControlChange"};
// A change is complete. The owner answers by having the active preset announce it.
inline constexpr EventType<ParameterPtr> PATCH_PROPERTY_CHANGE_EVENT{"PATCH_PROPERTY_CHANGE_EVENT"};

} // namespace ControlChangeEvent
} // namespace tessary
