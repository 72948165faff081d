/*
 * Draws one place to save to: a tick box, a slot picker and the name of the preset now in that
 * slot. The chosen slot number is the state they share; the picker sets it, and the name and the
 * final answer are read from it. Without a tick the picker is disabled and dimmed.
 */
#include "screens/views/SaveDestination.h"

#include "core/util/search.h"
#include "core/util/util.h"
#include "screens/ThemeConstants.h"

#include <cmath>

namespace tessary {
namespace {

// Design pixels
constexpr double PICKER_SIZE = 100;
constexpr double NAME_HEIGHT = 70;

constexpr double COVER_ALPHA = 0.6;

} // namespace

SaveDestination::SaveDestination(const QRectF& area, const Look& look, const PatchList& patches, int slot)
    : RoundedRect(area, look.background, Corners::all(scaled(CORNER_RADIUS))),
      _patches(patches),
      _slot(slot) {
    const double padding = scaledWhole(PADDING);
    const double innerWidth = width() - 2 * padding;
    _checkBox = addChild<CheckBox>(look.caption, TESSARY_CHECKBOX);
    _checkBox->setWidth(innerWidth / 2);
    _checkBox->setX(padding);

    const QRectF below(padding, _checkBox->bottom(), innerWidth, height() - _checkBox->bottom() - padding);
    const double side = scaledWhole(PICKER_SIZE);
    // The picker starts from a position in the list, not a slot number; a number that is not in
    // the list starts it at the first entry.
    const int start = positionOf(patches, slot, &Patch::number).value_or(0);
    _picker = CoverFlowStyledTextField::fromPatchList(*this, patches, start,
                                                      {.size = {side, side},
                                                       .colour = look.pickerColour,
                                                       .isVertical = false,
                                                       .labelStyleOverride = look.pickerLabelStyle});
    // Centres picker and name as one block: at scale 1 they take 100 + 70, so the picker's top
    // lies 85 above the centre.
    _picker->moveTo(std::round(below.center().x() - side / 2),
                    std::round(below.center().y() - (side + scaled(NAME_HEIGHT)) / 2));
    _name = addChild<Label>("", PATCH_LIST_NAME_LABEL, HALIGN_CENTRE);
    _name->placeIn({padding, _picker->bottom() + padding / 2, innerWidth, scaled(NAME_HEIGHT)});
    // Starts below the tick box, which therefore stays clear, and fades the picker and name
    // towards the background.
    _cover = addChild<Quad>(below, look.background);
    _cover->setOpacity(COVER_ALPHA);

    _checkBox->addEventListener(CheckBox::CHANGE, this, &SaveDestination::followCheckBox);
    _picker->addEventListener(CoverFlowChangeEvent::COVER_FLOW_CHANGE, this,
                              [this](const CoverFlowChangeData& change) { choose(change.text); });
    // Called once by hand so that picker and cover match the box before any change is reported.
    followCheckBox();
    showName();
}

// Searches the list again on each call, so a caller can repeat it once a slot has been read. A
// slot not found shows no name.
void SaveDestination::showName() {
    const PatchPtr* found = findBy(_patches, _slot, &Patch::number);
    _name->setText(found ? util::trim((*found)->name()) : "");
}

// A picker still open has its current entry selected and taken as the slot, so saving counts as
// choosing it. Without a tick there is no value.
std::optional<int> SaveDestination::confirmSlot() {
    if (_picker->isOpen()) {
        _picker->setSelectedDataIndex(_picker->selectedDataIndex());
        choose(_picker->label().text());
    }
    return _checkBox->isSelected() ? std::optional(_slot) : std::nullopt;
}

void SaveDestination::choose(const QString& number) {
    // "07" gives 7, and text that is not a number gives 0.
    _slot = number.toInt();
    showName();
}

void SaveDestination::followCheckBox() {
    _picker->setEnabled(_checkBox->isSelected());
    _cover->setVisible(!_checkBox->isSelected());
}

} // namespace tessary
