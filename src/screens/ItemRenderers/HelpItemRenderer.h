// One topic in the HELP screen's list.
#pragma once

#include "core/objects/HelpItem.h"
#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"
#include "screens/ItemRenderers/ListRow.h"

namespace tessary {

// A row whose highlight exists only in the colours of its bar and title: a tap sets it and setData
// clears it.
class HelpItemRenderer final : public ListRow {
public:
    using Item = HelpItem;

    explicit HelpItemRenderer(double rowWidth);

    void setData(const HelpItem& item);

private:
    void onTapped(const Touch& touch) override;

    Quad* _bar;
    Label* _title;
};

} // namespace tessary
