// One of the save dialog's two places, the amp or the library: a box to tick, a slot picker, and the name of
// the preset that a save would replace.
#pragma once

#include "platform/controls/CheckBox.h"
#include "screens/UI/CoverFlowStyledTextField.h"

namespace tessary {

class SaveDestination final : public RoundedRect {
public:
    struct Look {
        QLatin1String caption;
        Colour background;
        Colour pickerColour;
        StyleName pickerLabelStyle;
    };

    // Design pixels
    static constexpr double PADDING = 20;
    static constexpr double CORNER_RADIUS = 10;

    // It starts unticked. The list outlives the box, and its entries may be replaced meanwhile.
    SaveDestination(const QRectF& area, const Look& look, const PatchList& patches, int slot);

    CheckBox& checkBox() const { return *_checkBox; }
    int slot() const { return _slot; }
    void showName();

    // While the picker turns, the user has not chosen a slot yet.
    bool isTurning() const { return _picker->isTurning(); }
    // The slot to save to; missing while unticked. A spinner that rests on a slot closes on it, unreported.
    std::optional<int> confirmSlot();

private:
    void choose(const QString& number);
    void followCheckBox();

    const PatchList& _patches;
    int _slot;
    CheckBox* _checkBox;
    CoverFlowStyledTextField* _picker;
    Label* _name;
    Quad* _cover;
};

} // namespace tessary
