// One preset in the LIBRARY panel's list: its number, its name and the arrow that leads to the save dialog.
#pragma once

#include "core/objects/Patch.h"
#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"
#include "screens/ItemRenderers/ListRow.h"

namespace tessary {

namespace PatchEditTappedEvent {

// Bubbles up from a row whose arrow was tapped.
inline constexpr EventType<PatchPtr> EVENT_PATCH_EDIT_TAPPED{"EVENT_PATCH_EDIT_TAPPED"};

} // namespace PatchEditTappedEvent

class PatchItemRenderer final : public ListRow {
public:
    using Item = PatchPtr;

    PatchItemRenderer(double rowWidth, Colour normalColour, Colour highlightColour);

    void setData(const PatchPtr& patch);

private:
    void onTapped(const Touch& touch) override;
    void redraw();

    Colour _normalColour;
    Colour _highlightColour;
    PatchPtr _patch;
    Quad* _background;
    Label* _number;
    Label* _name;
    TouchArea* _arrowHitArea;
};

} // namespace tessary
