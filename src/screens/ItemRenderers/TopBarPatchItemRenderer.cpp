/*
 * Draws the top bar's block for one patch: its number, its name, a bar for each of three amp
 * stages and a save button. The constructor lays all of it out once, setData moves the listeners
 * to a new patch and its control panel, and redraw repaints from both whenever either reports a
 * change. Touches light the bars or, on the save area, go to onSaveTouch, which bubbles the save
 * request.
 */
#include "screens/ItemRenderers/TopBarPatchItemRenderer.h"

#include "core/util/util.h"
#include "hub/Hub.h"
#include "platform/display/DisplayStage.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr Colour PANEL_COLOUR = 0x333333;
constexpr Colour SAVE_COLOUR = 0x366334;
constexpr Colour SAVE_HIGHLIGHT_COLOUR = 0x615633;

// Screen pixels
constexpr double INSET = 4;
constexpr double NAME_INDENT = 10;
// Design pixels
constexpr double PANEL_CORNER = 15;
constexpr double BADGE_SIZE = 62;
constexpr double BADGE_CORNER = 10;
constexpr double BAR_HEIGHT = 55;
constexpr QSizeF SAVE_SIZE{125, 82};
constexpr double SAVE_REACH = 10;

// A stage's bar is on or off by its device's power, while the highlight serves both the badge and
// the glow under a touch.
struct ModeColours {
    Colour on;
    Colour off;
    Colour highlight;
};

constexpr ModeColours AMP_MODE{COLOUR_AMP_LABEL_ON_ZARN, COLOUR_AMP_LABEL_OFF_ZARN,
                               COLOUR_AMP_HIGHLIGHT_ZARN};
constexpr ModeColours LIBRARY_MODE{COLOUR_AMP_LABEL_ON_TESSARY, COLOUR_AMP_LABEL_OFF_TESSARY,
                                   COLOUR_AMP_HIGHLIGHT_TESSARY};

} // namespace

TopBarPatchItemRenderer::TopBarPatchItemRenderer() {
    setSize(QSizeF(DisplayStage::current().width(), scaledWhole(PATCH_BLOCK_HEIGHT)));
    const double corner = scaled(PANEL_CORNER);
    const double barHeight = scaledWhole(BAR_HEIGHT);
    const QRectF panel(INSET, 0, width() - scaledWhole(TAB_WIDTH_FOR_TOP_LEVEL) - 2 * INSET, height());
    addChild<RoundedRect>(panel, PANEL_COLOUR, Corners::all(corner));

    // The bars are stacked up from the bottom: in a block 200 high with bars of 55, the pre-amp's
    // spans 86 to 141 and the lower two 145 to 200, which leaves the inset of 4 between them.
    const QRectF preAmp(panel.x(), height() - 2 * barHeight - INSET, panel.width(), barHeight);
    const QRectF powerAmp(panel.x(), height() - barHeight, std::round(panel.width() / 2), barHeight);
    // Takes whatever the power amp's bar leaves, so rounding that one's width opens no gap at the
    // panel's right edge.
    const QRectF cabinet(QPointF(powerAmp.right() + INSET, powerAmp.top()), panel.bottomRight());
    addDeviceBar(PRE_AMP_STAGE, preAmp, {}, TOP_BAR_PATCH_PRE_AMP_LABEL);
    // Only the corners that meet the panel's own are rounded.
    addDeviceBar(POWER_AMP_STAGE, powerAmp, {.bottomLeft = corner},
                 TOP_BAR_PATCH_POWER_AMP_AND_CABINET_LABEL);
    addDeviceBar(CABINET_STAGE, cabinet, {.bottomRight = corner}, TOP_BAR_PATCH_POWER_AMP_AND_CABINET_LABEL);

    const double badgeSize = scaledWhole(BADGE_SIZE);
    // Centres the badge in the room above the bars and serves as its left margin too: with 86 free
    // and a badge of 62, it is 12.
    const double margin = std::round((preAmp.top() - badgeSize) / 2);
    const QRectF badge(panel.x() + margin, margin, badgeSize, badgeSize);
    _badge = addChild<RoundedRect>(badge, LIBRARY_MODE.highlight, Corners::all(scaled(BADGE_CORNER)));
    _number = addChild<Label>("00", PATCH_NUMBER_LABEL, HALIGN_CENTRE);
    _number->placeIn(badge);

    const QSizeF saveSize(scaledWhole(SAVE_SIZE.width()), scaledWhole(SAVE_SIZE.height()));
    const QRectF save({panel.right() - saveSize.width(), 0}, saveSize);
    _name = addChild<Label>("", PATCH_NAME_LABEL);
    _name->placeIn({badge.topRight() + QPointF(margin, 0), QPointF(save.left() - INSET, badge.bottom())});
    addSaveButton(save);
    addEventListener(TOUCH, this, &TopBarPatchItemRenderer::onTouch);
}

void TopBarPatchItemRenderer::addDeviceBar(const Stage& stage, const QRectF& area, Corners corners,
                                           StyleName style) {
    // Braced initialisers run from left to right, so the children are added as background,
    // highlight and name, and the text ends up on top.
    _bars.push_back({stage, addChild<RoundedRect>(area, LIBRARY_MODE.off, corners),
                     addChild<RoundedRect>(area, LIBRARY_MODE.highlight, corners),
                     addChild<Label>("", style)});
    _bars.back().highlight->setOpacity(0);
    _bars.back().name->placeIn(area.adjusted(NAME_INDENT, 0, -NAME_INDENT, 0));
}

void TopBarPatchItemRenderer::addSaveButton(const QRectF& area) {
    const Corners corners{.topRight = scaled(PANEL_CORNER)};
    const double reach = scaled(SAVE_REACH);
    // One parent for all the button's parts, so that redraw can show or hide them together.
    _saveButton = addChild<DisplayObject>();
    _saveButton->setVisible(false);
    _saveButton->addChild<RoundedRect>(area, SAVE_COLOUR, corners);
    _saveHighlight = _saveButton->addChild<RoundedRect>(area, SAVE_HIGHLIGHT_COLOUR, corners);
    _saveHighlight->setOpacity(0);
    _saveButton->addChild<Label>("SAVE", TOP_BAR_PATCH_PRE_AMP_LABEL, HALIGN_CENTRE)->placeIn(area);
    _saveArea = _saveButton->addChild<TouchArea>(area.adjusted(-reach, -reach, reach, reach));
}

void TopBarPatchItemRenderer::setData(const PatchViewModel& item) {
    if (item.patch != _item.patch) {
        if (_item.patch) {
            // Has to happen before _item is overwritten, as that is the only record here of what
            // this block listens to.
            _item.patch->removeEventListeners(this);
            _item.controlPanel->removeEventListeners(this);
        }
        _item = item;
        _item.patch->addEventListener(PATCH_PROPERTY_CHANGE_EVENT, this, &TopBarPatchItemRenderer::redraw);
        _item.patch->addEventListener(PATCH_VALUES_RESET_EVENT, this, &TopBarPatchItemRenderer::redraw);
        _item.controlPanel->addEventListener(EVENT_PATCH_MAIN_DEVICE_UPDATED, this,
                                             [this](const Patch* updated) {
                                                 // The event names the patch that was updated, and
                                                 // news of other patches is skipped.
                                                 if (updated == _item.patch.get())
                                                     redraw();
                                             });
    }
    redraw();
}

void TopBarPatchItemRenderer::redraw() {
    const Patch& patch = *_item.patch;
    const ModeColours& colours = _item.controlPanel->patchMode() == PatchMode::ZARN ? AMP_MODE : LIBRARY_MODE;
    _badge->setColour(colours.highlight);
    _number->setText(util::zeroPad(patch.number(), 2));
    _name->setText(patch.name());
    for (const DeviceBar& bar : _bars) {
        const DevicePtr& device = patch.device(bar.stage);
        // A stage without a device counts as off and gets a blank name. One that is merely
        // switched off keeps its name, but disabled.
        const bool isOn = device && device->isPoweredOn();
        bar.background->setColour(isOn ? colours.on : colours.off);
        bar.highlight->setColour(colours.highlight);
        bar.name->setText(device ? device->name : "");
        bar.name->setEnabled(isOn);
    }
    _saveButton->setVisible(patch.isDirty());
}

void TopBarPatchItemRenderer::onTouch(const Touch& touch) {
    if (touch.target == _saveArea) {
        onSaveTouch(touch);
    } else if (!touch.moved()) {
        // Moves are kept out because they would count as not began here and fade the bars while
        // the finger is still down.
        for (const DeviceBar& bar : _bars)
            bar.highlight->tweenTo(Property::Alpha, touch.began() ? 1 : 0, {touch.began() ? 250ms : 500ms});
        // The label holds what redraw last took from the patch. Lifting a finger while it shows
        // the unsynced name queues a fetch of that patch.
        if (touch.ended() && _name->text() == UNSYNCED_PATCH_NAME)
            _item.controlPanel->queuePatchGet(_item.patch->number());
    }
}

void TopBarPatchItemRenderer::onSaveTouch(const Touch& touch) {
    // Counts the fingers on the whole block, so one that rests on a bar holds back a save.
    const bool alone = DisplayStage::current().touchCountOn(*this) == 1;
    if (touch.isOver() || (touch.began() && alone))
        _saveHighlight->tweenTo(Property::Alpha, touch.began() ? 1 : 0, {250ms});
    // Sliding off the area before lifting cancels the save. The event gets its own copy of the
    // pointer, so it doesn't depend on _item staying as it is while handlers run.
    if (touch.ended() && alone && _saveArea->isVisible() && _saveArea->containsStagePoint(touch.position))
        bubbleEvent(EVENT_PATCH_SAVE_REQUEST, PatchPtr(_item.patch));
}

} // namespace tessary
