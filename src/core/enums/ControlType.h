// The kinds of control that a parameter can ask for. A parameter with any other text gets no control.
#pragma once

#include <QString>

namespace tessary::ControlType {

inline constexpr QLatin1String DIAL{"DIAL"};
inline constexpr QLatin1String SELECTOR{"SELECTOR"};

} // namespace tessary::ControlType
