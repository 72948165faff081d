// One preset as a card of the top bar: its number, name and amp models, and SAVE while it has changes.
#pragma once

#include "core/objects/Patch.h"
#include "platform/controls/Label.h"
#include "platform/controls/Scroller.h"
#include "platform/display/Shapes.h"

namespace tessary {

class Hub;

struct PatchViewModel {
    PatchPtr patch;
    Hub* controlPanel = nullptr;
};

// A tap on SAVE bubbles `EVENT_PATCH_SAVE_REQUEST`.
class TopBarPatchItemRenderer final : public ItemRenderer {
public:
    using Item = PatchViewModel;

    TopBarPatchItemRenderer();

    void setData(const PatchViewModel& item);

private:
    struct DeviceBar {
        Stage stage;
        RoundedRect* background;
        RoundedRect* highlight;
        Label* name;
    };

    void addDeviceBar(const Stage& stage, const QRectF& area, Corners corners, StyleName style);
    void addSaveButton(const QRectF& area);
    void redraw();
    void onTouch(const Touch& touch);
    void onSaveTouch(const Touch& touch);

    PatchViewModel _item;
    RoundedRect* _badge;
    Label* _number;
    Label* _name;
    std::vector<DeviceBar> _bars;
    DisplayObject* _saveButton = nullptr;
    RoundedRect* _saveHighlight = nullptr;
    TouchArea* _saveArea = nullptr;
};

} // namespace tessary
