// One effect on the FX panel: its summary row, and the edit view that takes the place of all rows.
#pragma once

#include "screens/Menus/DevicePanel.h"

namespace tessary {

class ControlMini;
class DeviceEditor;
class DeviceTitleRow;

// It shows nothing by itself: its two parts go into the panel's containers.
class FxMenuViewModel final : public DisplayObject, public DeviceSection {
public:
    // `titleRow` gives the left edge, the width and the height of both title rows.
    FxMenuViewModel(Hub& hub, const Stage& effect, const QRectF& titleRow);

    // The summary row and the edit view. Neither has a place yet; the edit view starts out hidden.
    DisplayObject& displayPanelContainer() const { return *_displayPanelContainer; }
    DisplayObject& editPanelContainer() const { return *_editPanelContainer; }

    void refreshCF() override;
    void showDevice(const Device* device) override;
    void showState(const Device* device) override;
    void abortSpinner() override;

    const Stage stage;
    Callback<> onRowTapped;
    Callback<> onCloseTapped;

private:
    void prepareDisplayUIObjects(Hub& hub, const QRectF& titleRow);
    void prepareEditUIObjectsPedal(Hub& hub, const QRectF& titleRow);
    void redrawFxMiniDials(const Device* device);

    DisplayObject* _displayPanelContainer;
    DeviceTitleRow* _titleRow = nullptr;
    Label* _displayTypeValue = nullptr;
    Quad* _bgValuesContainer = nullptr;
    std::array<ControlMini*, 4> _miniDials{};

    DisplayObject* _editPanelContainer;
    DeviceEditor* _editor = nullptr;
};

} // namespace tessary
