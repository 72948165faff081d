/*
 * Lays out the save dialog, slides it in and carries the user's choices to the hub. A title and
 * one optional slot for each of the two destinations, amp and library, make up a save; its results
 * come back to one handler, which closes the dialog or readies it for another try. The edited
 * preset may not have been read from the amp yet, in which case the dialog waits for the hub's
 * lookup before it allows saving. One flag marks a save under way and blocks both the save and
 * undo buttons.
 */
#include "screens/views/PatchEditor.h"

#include "core/util/util.h"
#include "hub/Hub.h"
#include "platform/display/DisplayStage.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/CloseButton.h"
#include "screens/views/SaveDestination.h"

#include <cmath>

namespace tessary {
namespace {

// Design pixels
constexpr double MARGIN = 20;
constexpr double GAP = 14;
constexpr double HEADING_HEIGHT = 120;
constexpr double TITLE_BOX_HEIGHT = 102;
constexpr double BADGE_SIZE = 62;
constexpr double BADGE_RADIUS = 10;
constexpr double MAX_DESTINATION_HEIGHT = 385;
constexpr double BUTTON_ROW_HEIGHT = 120;
// Screen pixels
constexpr double KEYLINE = 1;
constexpr double SLIDE_IN_MARGIN = 10;

constexpr Duration SLIDE_IN = 150ms;

constexpr SaveDestination::Look AMP_LOOK{QLatin1String("AMP"), BACKGROUND_COLOUR_ZARN, COLOR_TESSARY_GOLD,
                                         COVER_FLOW_VALUE_LABEL};
constexpr SaveDestination::Look LIBRARY_LOOK{QLatin1String("LIBRARY"), BACKGROUND_COLOUR_TESSARY,
                                             COLOR_TESSARY_BLUE, COVER_FLOW_LIGHT_VALUE_LABEL};

} // namespace

// The black backdrop and the close button belong to the dialog itself, and the rest to _content,
// so only the latter slides in.
PatchEditor::PatchEditor(const QRectF& area, Hub& hub, PatchPtr editedPatch, Callback<PatchPtr> close)
    : _hub(hub), _editedPatch(std::move(editedPatch)), _close(std::move(close)) {
    setSize(area.size());
    addChild<Quad>(area, BLACK);
    _content = addChild<DisplayObject>();
    getCloseButton(*this, {this, [this] { _close(nullptr); }});

    const double left = area.left() + scaledWhole(MARGIN);
    const double innerWidth = area.right() - scaledWhole(MARGIN) - left;
    const QRectF heading(left, 0, innerWidth, scaledWhole(HEADING_HEIGHT));
    _content->addChild<Label>("SAVE PRESET", MENU_TAB_LABEL)->placeIn(heading);

    const QRectF title(left, heading.bottom(), innerWidth, scaledWhole(TITLE_BOX_HEIGHT));
    // What is left for the two destinations, capped at 385 design pixels each. At scale 1 in an
    // area 1200 high from the top, the title ends at 222 and the room is 1200 - 222 - 120 = 858,
    // so the cap of 770 applies and the buttons follow at 992. At a height of 900 the room of 558
    // is used in full.
    const double room = area.bottom() - title.bottom() - scaledWhole(BUTTON_ROW_HEIGHT);
    const QRectF destinations(left, title.bottom(), innerWidth,
                              std::min(room, 2 * scaled(MAX_DESTINATION_HEIGHT)));
    addTitleBox(title);
    addDestinations(destinations);
    addButtons({left, destinations.bottom(), innerWidth, scaled(BUTTON_ROW_HEIGHT)});

    // The tick set next comes after addButtons, because a change of tick leads to refreshButtons,
    // which uses both buttons.
    refreshPatchDisplay();
    (hub.patchMode() == PatchMode::ZARN ? _amp : _library)->checkBox().setSelected(true);
    // An invalid preset stands for a slot that is still to be read. The answer arrives in
    // presetLookUpResponse, and saving stays disabled until then.
    if (!_editedPatch->isValid())
        hub.lookUpAmpSlot(_editedPatch->number());

    // Starts 10 screen pixels more than a full stage width to the right, then moves and fades in
    // over the same 150 ms.
    _content->setX(DisplayStage::current().width() + SLIDE_IN_MARGIN);
    _content->setOpacity(0);
    _content->tweenTo(Property::X, 0, {SLIDE_IN, Easing::linear});
    _content->tweenTo(Property::Alpha, 1, {SLIDE_IN, Easing::linear});
}

void PatchEditor::addTitleBox(const QRectF& area) {
    const bool ampMode = _hub.patchMode() == PatchMode::ZARN;
    auto* box =
        _content->addChild<RoundedRect>(area, ampMode ? BACKGROUND_COLOUR_ZARN : BACKGROUND_COLOUR_TESSARY,
                                        Corners::all(scaled(SaveDestination::CORNER_RADIUS)));

    const double padding = scaledWhole(SaveDestination::PADDING);
    const double side = scaledWhole(BADGE_SIZE);
    auto* badge =
        box->addChild<RoundedRect>(QRectF(padding, std::round((area.height() - side) / 2), side, side),
                                   ampMode ? COLOUR_AMP_HIGHLIGHT_ZARN : COLOUR_AMP_HIGHLIGHT_TESSARY,
                                   Corners::all(scaled(BADGE_RADIUS)));
    // Padded to two digits, so slot 7 shows as "07".
    badge
        ->addChild<Label>(util::zeroPad(_editedPatch->number(), 2),
                          ampMode ? PATCH_NUMBER_LABEL_BLACK : PATCH_NUMBER_LABEL, HALIGN_CENTRE)
        ->placeIn(badge->boundingRect());

    _title = box->addChild<TextInput>(TESSARY_TEXT_INPUT_KEYLINE, "Preset Title");
    _title->moveTo(badge->right() + scaledWhole(GAP), std::round((area.height() - _title->height()) / 2));
    _title->setWidth(area.width() - padding - _title->x());
    // A white box one screen pixel larger on each side makes the field's outline. It is added
    // after the field and would cover it, so the field is brought to the front.
    box->addChild<Quad>(_title->bounds().adjusted(-KEYLINE, -KEYLINE, KEYLINE, KEYLINE), WHITE);
    _title->bringToFront();
}

void PatchEditor::addDestinations(const QRectF& area) {
    // Both boxes lose the gap from the top of their share, which leaves equal gaps above each. At
    // scale 1 a height of 770 gives shares of 385, with boxes 371 high at 14 and 399.
    const double share = std::floor(area.height() / 2);
    const QRectF upper(area.left(), area.top() + scaledWhole(GAP), area.width(), share - scaledWhole(GAP));
    const int slot = _editedPatch->number();
    _amp = _content->addChild<SaveDestination>(upper, AMP_LOOK, _hub.zarnPatches(), slot);
    _library = _content->addChild<SaveDestination>(upper.translated(0, share), LIBRARY_LOOK,
                                                   _hub.tessaryPatches(), slot);

    // The amp's tick has a handler of its own because the hub may refuse it; the library's tick
    // only affects the buttons.
    _amp->checkBox().addEventListener(CheckBox::CHANGE, this, &PatchEditor::onAmpTickChanged);
    _library->checkBox().addEventListener(CheckBox::CHANGE, this, &PatchEditor::refreshButtons);
    // Picking another amp slot has the hub look it up, and the answer updates the name under the
    // picker.
    _amp->addEventListener(CoverFlowChangeEvent::COVER_FLOW_CHANGE, this,
                           [this] { _hub.lookUpAmpSlot(_amp->slot()); });
}

void PatchEditor::addButtons(const QRectF& area) {
    _undoButton = _content->addChild<Button>("UNDO", TESSARY_BUTTON_DARK_GOLD);
    _saveButton = _content->addChild<Button>("SAVE", TESSARY_BUTTON_GREEN);
    for (Button* button : {_undoButton, _saveButton}) {
        button->setWidth(std::round(width() / 3));
        button->setY(std::round(area.center().y() - button->height() / 2));
    }
    // The pair is centred with one margin between the buttons, so this one ends half a margin left
    // of the centre.
    _undoButton->setX(std::round(area.center().x() - scaled(MARGIN) / 2 - _undoButton->width()));
    _saveButton->setX(_undoButton->right() + scaledWhole(MARGIN));

    _undoButton->addEventListener(Button::TRIGGERED, this, [this] { _hub.undoEdits(*_editedPatch); });
    _saveButton->addEventListener(Button::TRIGGERED, this, &PatchEditor::onSavePatchTapHandler);
}

// An answer can concern the slot in the amp's picker, the edited preset's slot, or both. The
// edited preset is replaced only while it is invalid.
void PatchEditor::presetLookUpResponse(int slot) {
    if (slot == _amp->slot())
        _amp->showName();
    if (_editedPatch->isValid() || slot != _editedPatch->number())
        return;

    // The dialog was opened for a slot that had not been read.
    const bool titleWasTyped = _title->text() != util::trim(_editedPatch->name());
    // The title has to be compared with the old preset's name before this swap. Text that the user
    // has typed in the meantime is kept.
    _editedPatch = _hub.zarnPatches()[slot];
    if (!titleWasTyped)
        refreshPatchDisplay();
    refreshButtons();
}

void PatchEditor::refreshPatchDisplay() {
    // Trimmed here, which is why presetLookUpResponse compares the title with a trimmed name too.
    _title->setText(util::trim(_editedPatch->name()));
}

// Saving needs a tick, a valid preset and no save under way; undoing needs only the last.
void PatchEditor::refreshButtons() {
    const bool ticked = _amp->checkBox().isSelected() || _library->checkBox().isSelected();
    _saveButton->setEnabled(!_saving && ticked && _editedPatch->isValid());
    _undoButton->setEnabled(!_saving);
}

void PatchEditor::onAmpTickChanged() {
    // Takes the tick back when the hub refuses it. Should that report a change in turn, the nested
    // call finds the box unticked and goes no further.
    if (_amp->checkBox().isSelected() && !_hub.checkCanSaveToAmp())
        _amp->checkBox().setSelected(false);
    refreshButtons();
}

void PatchEditor::onSavePatchTapHandler() {
    // The tap is dropped while either picker is turning, even that of an unticked destination.
    if (_amp->isTurning() || _library->isTurning())
        return;
    _saving = true;
    refreshButtons();
    // An unticked destination passes no slot, and a picker that is still open has its current
    // entry taken.
    _hub.savePatch({_editedPatch, _title->text(), _amp->confirmSlot(), _library->confirmSlot()},
                   {this, &PatchEditor::onSaveProgress});
}

void PatchEditor::onSaveProgress(SaveResult result) {
    // Only StoredOnAmp leaves the save running, as a step on the way to a further result; every
    // other result ends it.
    _saving = result == SaveResult::StoredOnAmp;
    switch (result) {
    case SaveResult::Saved:
        // Returns without refreshing the buttons, because the callback disposes of the dialog.
        return _close(_editedPatch);
    case SaveResult::InvalidTitle:
        // The dialog stays open with the cleaned title, ready for the user to save again.
        _title->setText(util::stripNonPrintableAscii(_title->text()));
        break;
    // A failure clears both ticks, while StoredOnAmp and NoAmp clear only the amp's. With no tick
    // left the save button stays disabled until the user picks a destination again. A refusal
    // keeps the ticks.
    case SaveResult::Failed:
        _library->checkBox().setSelected(false);
        [[fallthrough]];
    case SaveResult::StoredOnAmp:
    case SaveResult::NoAmp:
        _amp->checkBox().setSelected(false);
        break;
    case SaveResult::Refused:
        break;
    }
    refreshButtons();
}

} // namespace tessary
