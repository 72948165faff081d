/*
 * Builds the main screen and stands between it and the hub. The constructor puts the dials, the
 * preset scroller, two buttons and five menu tabs into one container, where later children cover
 * earlier ones. What the user does arrives as events, some of which go straight to the hub or a
 * menu and some through handlers here. In the other direction, methods pass the hub's state down
 * to the dials, the scroller or the panel that shows a stage.
 */
#include "app/ControlPanel.h"

#include "core/events/ControlChangeEvent.h"
#include "core/util/util.h"
#include "platform/display/DisplayStage.h"
#include "screens/Assets.h"
#include "screens/Menus/AmpMenu.h"
#include "screens/Menus/FxMenu.h"
#include "screens/Menus/LibraryMenu.h"
#include "screens/Menus/PlayBackMenu.h"
#include "screens/Menus/SettingsMenu.h"
#include "screens/UI/ConnectionButton.h"
#include "screens/UI/DeviceControls.h"
#include "screens/UI/KestraneSlider.h"
#include "screens/UI/ModeButton.h"
#include "screens/UI/NumberPad.h"
#include "screens/views/AmpConnectionView.h"
#include "screens/views/TunerView.h"

namespace tessary {
namespace {

constexpr int TAB_COUNT = 5;
constexpr double TOP_BAR_DECELERATION = 0.96;
// Screen pixels
constexpr double LOGO_MARGIN = 20;
constexpr double LOGO_ROOM = 76;

// One item for each loaded patch in the hub's order, so that an index in the scroller is also an
// index for the hub.
std::vector<PatchViewModel> createPatchViewModelsArray(Hub& hub) {
    std::vector<PatchViewModel> items;
    for (const PatchPtr& patch : hub.loadedPatches())
        items.push_back({patch, &hub});
    return items;
}

} // namespace

// The slider and the number pad are made before the body runs, because the setup steps hand them
// out. setupMenus() needs the scroller, so it has to follow setupTopPanel().
ControlPanel::ControlPanel(VarnokANE& ane)
    : _varnokMobileTheme(DisplayStage::current().size()),
      _hub(*this, ane),
      _mainContainer(addChild<DisplayObject>()),
      _lvlSlider(own<KestraneSlider>()),
      _numberPad(own<NumberPad>()) {
    setSize(DisplayStage::current().size());
    // In drawing order: a panel that is out covers the rest.
    setupKnobs();
    setupTopPanel();
    setupModeButton();
    setupConnectionButton();
    setupMenus();
    // The indicator belongs to the mode button but is added to the container after the menus, so
    // that an open panel doesn't cover it.
    _mainContainer->addChild(&_modeButton->syncIndicator());
}

void ControlPanel::setupKnobs() {
    QRectF area = boundingRect().adjusted(0, scaled(PATCH_BLOCK_HEIGHT), -TAB_WIDTH_FOR_TOP_LEVEL, 0);
    if (_hub.showsLogo())
        area.setHeight(area.height() - showLogo());

    _lvlControls = _mainContainer->addChild<DeviceControls>(area, *_lvlSlider);
    // Changed values go straight to the hub; only the request for a number pad comes to this
    // class.
    _lvlControls->addEventListener(ControlChangeEvent::CONTROL_CHANGE, &_hub, &Hub::onControlChange);
    _lvlControls->addEventListener(ControlChangeEvent::PATCH_PROPERTY_CHANGE_EVENT, &_hub,
                                   &Hub::onPropertyChangedHandler);
    _lvlControls->addEventListener(NumberPad::EVENT_DISPLAY_NUMBER_PAD, this,
                                   &ControlPanel::onNumberPadDisplayHandler);
}

void ControlPanel::onNumberPadDisplayHandler(Control* dial) {
    _numberPad->displayNumberPad(*dial, *this,
                                 {(width() - scaled(TAB_WIDTH_FOR_TOP_LEVEL)) / 2, height() / 2});
}

// Returns the height that setupKnobs() takes off the area of the dials. It is a fixed 76 pixels,
// whatever the size of the picture.
double ControlPanel::showLogo() {
    auto* logo =
        _mainContainer->addChild<Image>(Assets::picture("Kestrane_Logo"), _varnokMobileTheme.scale());
    logo->moveTo(std::round((width() - logo->width()) / 2),
                 std::round(height() - LOGO_MARGIN - logo->height()));
    logo->setTouchable(false);
    return LOGO_ROOM;
}

void ControlPanel::setupTopPanel() {
    const QRectF area(0, 0, width() - TAB_WIDTH_FOR_TOP_LEVEL, scaledWhole(PATCH_BLOCK_HEIGHT));
    _patchScroller = _mainContainer->addChild<SpinnerList<TopBarPatchItemRenderer>>(area, area.width());
    _patchScroller->setDecelerationRate(TOP_BAR_DECELERATION);
    _patchScroller->addEventListener(SpinnerView::SCROLL_COMPLETE, this,
                                     &ControlPanel::patchScroller_scrollCompleteHandler);
}

// Runs when the scroller has come to rest, and not for each preset that passes by.
void ControlPanel::patchScroller_scrollCompleteHandler() {
    _hub.selectPatch(_patchScroller->selectedIndex(), false);
}

void ControlPanel::setupModeButton() {
    _modeButton = _mainContainer->addChild<ModeButton>();
    _modeButton->addEventListener(ModeButton::TRIGGERED, this, [this] {
        _hub.togglePatchMode();
        // The hub shows the mode only while it knows of an amp, and a tap must show it even after the amp has
        // gone.
        showModeButton();
    });
}

void ControlPanel::setupConnectionButton() {
    _connectionButton = _mainContainer->addChild<ConnectionButton>();
    _connectionButton->addEventListener(ConnectionButton::TRIGGERED, this, [this] {
        _connectionButton->hide(false);
        openAmpConnectionView();
    });
}

void ControlPanel::setupMenus() {
    // Five tabs and four gaps fill the height. With a height of 1000 and, say, gaps of 5, each tab
    // is (1000 - 20) / 5 = 196 tall, and they start at 0, 201, 402, 603 and 804. The division
    // drops any remainder, which stays free below the last tab.
    const int tabHeight = (static_cast<int>(height()) - (TAB_COUNT - 1) * TAB_GAP) / TAB_COUNT;
    const auto tab = [&](int position) {
        return TabPlace{*_mainContainer, position * (tabHeight + TAB_GAP),
                        scaledWhole(TAB_WIDTH_FOR_TOP_LEVEL), tabHeight};
    };

    _libraryMenu = _mainContainer->addChild<LibraryMenu>(tab(0), _hub);
    _libraryMenu->addEventListener(EVENT_PATCH_SELECTED, this, &ControlPanel::ampPatchSelected);
    _patchScroller->addEventListener(EVENT_PATCH_SAVE_REQUEST, _libraryMenu,
                                     &LibraryMenu::openInPatchEditMode);

    // Both device menus borrow the same slider and number pad that the main dials use.
    const DevicePanelTools tools{_hub, *_lvlSlider, *_numberPad};
    _ampMenu = _mainContainer->addChild<AmpMenu>(tab(1), tools);
    _fxMenu = _mainContainer->addChild<FxMenu>(tab(2), tools);

    // No pointer is kept, since nothing here calls this menu again.
    _mainContainer->addChild<PlayBackMenu>(tab(3), _hub.playlistManager(), _hub.musicPlayer());
    _settingsMenu = _mainContainer->addChild<SettingsMenu>(tab(4), _hub);
}

void ControlPanel::patchModeChanged() {
    _libraryMenu->setLabelText(_hub.patchMode() == PatchMode::ZARN ? "PRESET" : "LIBRARY");
}

// The list is set before the index, because the index counts in the new list. The library menu is
// refreshed too, so that both show the same patches.
void ControlPanel::ReloadPatchScroller() {
    _patchScroller->setDataProvider(createPatchViewModelsArray(_hub));
    _patchScroller->setSelectedIndex(_hub.activePatchIndex());
    _libraryMenu->refreshPatchListData();
}

void ControlPanel::libraryReloaded() {
    _libraryMenu->scrollToIndex(_hub.activePatchIndex());
}

// The library menu always follows. The scroller moves only on request, so a caller can leave it
// where the user has put it.
void ControlPanel::setSelectedPatch(int index, bool setPatchScrollerPos) {
    _libraryMenu->setSelectedPatch(index);
    if (setPatchScrollerPos)
        _patchScroller->setSelectedIndex(index);
}

SaveDialog* ControlPanel::patchEditor() {
    return _libraryMenu->patchEditor();
}

// preAmp may be null: the dials are then laid out for no device, and just the trace is skipped.
// The colour is read from the patch mode at this moment, so a change of mode shows only after
// another layout.
void ControlPanel::layoutMainDials(const DevicePtr& preAmp) {
    const Colour colour =
        _hub.patchMode() == PatchMode::ZARN ? COLOUR_AMP_HIGHLIGHT_ZARN : COLOUR_FX_HIGHLIGHT_TESSARY;
    _lvlControls->layoutControlsForDevice(preAmp.get(), colour, _hub.tessarySettings());
    if (preAmp)
        util::timedTrace("Dials laid out for " + preAmp->name);
}

void ControlPanel::refreshSavedValues() {
    _lvlControls->refreshSavedValues();
}

void ControlPanel::catalogueLoaded() {
    _ampMenu->catalogueLoaded();
    _fxMenu->catalogueLoaded();
}

void ControlPanel::setSelectedDevice(const Stage& stage) {
    panelOf(stage).setSelectedDevice(stage);
}

void ControlPanel::setSelectedDevicesOfOpenPanels() {
    _ampMenu->setSelectedDevices();
    _fxMenu->setSelectedDevices();
}

void ControlPanel::refreshStateUI(const Stage& stage) {
    panelOf(stage).refreshStateUI(stage);
}

// The pre-amp's parameters are on the main dials, those of the other stages in their panels.
void ControlPanel::updateDeviceControlForParam(const Stage& stage, const Parameter& parameter) {
    if (stage == PRE_AMP_STAGE)
        _lvlControls->updateDeviceControlForParam(parameter);
    else
        panelOf(stage).updateDeviceControlForParam(stage, parameter);
}

void ControlPanel::showConnectionButton() {
    _connectionButton->show();
}

void ControlPanel::hideConnectionButton() {
    _connectionButton->hide();
}

void ControlPanel::openAmpConnectionView() {
    if (!_ampConnectionView)
        _ampConnectionView = addChild<AmpConnectionView>(size(), _hub);
}

void ControlPanel::showModeButton() {
    _modeButton->show(_hub.patchMode());
}

void ControlPanel::hideModeButton() {
    _modeButton->hide();
}

void ControlPanel::showSyncIndicator(SyncIndicatorState state) {
    _modeButton->showSyncIndicator(state);
}

void ControlPanel::updateDeviceInfoLabels() {
    _settingsMenu->updateDeviceInfoLabels();
}

// Does nothing while a tuner view is held or the settings panel is out.
void ControlPanel::openTunerView() {
    if (_tunerView || _settingsMenu->isSnappedOut())
        return;
    // Outside the container, so that a panel which a finger is still dragging can't rise above it.
    _tunerView = addChild<TunerView>(size(), _hub);
    _tunerView->stackAfter(_mainContainer);
}

// The pointer isn't reset here, and openTunerView() opens nothing while it is set.
void ControlPanel::closeTunerView() {
    if (_tunerView)
        _tunerView->dispose();
}

} // namespace tessary
