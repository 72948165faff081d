// How a cover-flow field reports a choice.
#pragma once

#include "platform/events/EventDispatcher.h"

#include <QString>

namespace tessary {

struct CoverFlowChangeData {
    int coverFlowId = 0;
    int index = 0;
    QString text;
};

namespace CoverFlowChangeEvent {

// Bubbles up whenever the field's spinner has closed, also on the choice that it opened with.
inline constexpr EventType<CoverFlowChangeData> COVER_FLOW_CHANGE{"CoverFlowChange"};

} // namespace CoverFlowChangeEvent
} // namespace tessary
