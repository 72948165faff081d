// One detected amp in the connection screen's list.
#pragma once

#include "core/objects/Amp.h"
#include "platform/controls/Label.h"
#include "platform/controls/Scroller.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"

namespace tessary {

// Keeps pointers to its children but no copy of the amp, so CHANGE can only say which row was
// chosen, by its index, and not which amp.
class AmpListItemRenderer final : public ItemRenderer {
public:
    using Item = Amp;

    static constexpr int ROW_HEIGHT = 100;

    explicit AmpListItemRenderer(double rowWidth);

    void setData(const Amp& amp);

private:
    void onTouch(const Touch& touch);

    RoundedRect* _highlight;
    Image* _icon;
    Label* _name;
};

} // namespace tessary
