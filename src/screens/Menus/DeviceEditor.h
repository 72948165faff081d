// A device's title row with the selector of its model below: a section of the AMP panel, and the top of an
// effect's edit view.
#pragma once

#include "screens/Menus/DevicePanel.h"

namespace tessary {

class CoverFlowStyledTextField;
class DeviceTitleRow;
struct CoverFlowChangeData;

class DeviceEditor final : public DisplayObject, public DeviceSection {
public:
    DeviceEditor(Hub& hub, const Stage& stage, const QRectF& titleRow, double selectorHeight);

    // Grows by a background for dials, in the title row's colour.
    Quad& addDialArea(double areaHeight);

    void refreshCF() override;
    void showDevice(const Device* device) override;
    void showState(const Device* device) override;
    void abortSpinner() override;

    // The selector is about to open its spinner.
    Callback<> onSelectorOpening;

private:
    void deviceCF_changeHandler(const CoverFlowChangeData& choice);

    Hub& _hub;
    const Stage _stage;
    DeviceTitleRow* _titleRow;
    QRectF _selectorArea;
    // Null until the catalogue has loaded.
    CoverFlowStyledTextField* _selector = nullptr;
    Quad* _dialArea = nullptr;
};

} // namespace tessary
