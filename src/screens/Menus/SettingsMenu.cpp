/*
 * Lays out the menu's rows and version lines once, then keeps their texts in step with the hub.
 * Connection events, and each showing of the panel, lead to ampConnectionEventHandlerWorker, which
 * reads the hub's present state afresh; conflict events only switch a badge. A tapped row bubbles
 * its id up to openScreen, which puts the matching screen over the rows. Three of the screens are
 * held in pointers, through which closeSubmenus can reach them later.
 */
#include "screens/Menus/SettingsMenu.h"

#include "core/constants.h"
#include "core/objects/DeviceInfo.h"
#include "platform/display/DisplayStage.h"
#include "platform/runtime/Runtime.h"
#include "screens/ThemeConstants.h"
#include "screens/views/AmpConnectionView.h"
#include "screens/views/HelpView.h"
#include "screens/views/LoginRegistrationView.h"
#include "screens/views/TunerView.h"

namespace tessary {
namespace {

constexpr Colour HIGHLIGHT_COLOUR = 0x113F49;
// Design pixels
constexpr int SIDE_MARGIN = 10;
constexpr int TOP_MARGIN = 50;
constexpr int SCREEN_X_OFFSET = 5;

// The hub can be connected without knowing which amp it is, so the null case has an answer of its
// own.
QString describeConnection(const Hub& hub) {
    if (!hub.isConnectedToAmp())
        return "Not Connected";
    const Amp* amp = hub.connectedAmp();
    if (!amp)
        return "Connected to unknown amp";
    const QString name = amp->connectionType == CONNECTION_TYPE_USB ? ZARN_AMP_NAME_PREFIX : amp->name;
    return "Connected to " + name + " via " + amp->connectionType;
}

} // namespace

SettingsMenu::SettingsMenu(const TabPlace& place, Hub& hub)
    : MenuPanel(place, TABID_MENU, "MENU", HIGHLIGHT_COLOUR, place.widthBesideTab()), _hub(hub) {
    addBackground(SETTINGS_MENU_BG_COLOUR);
    addRows();
    addVersionLines();
    // Needs the labels from the two calls above, and fills them for an amp that was connected
    // before this menu existed.
    ampConnectionEventHandlerWorker();

    // One handler serves both events because it asks the hub rather than relying on which event
    // came.
    hub.addEventListener(EVENT_AMP_CONNECTED, this, &SettingsMenu::ampConnectionEventHandlerWorker);
    hub.addEventListener(EVENT_AMP_DISCONNECTED, this, &SettingsMenu::ampConnectionEventHandlerWorker);
    hub.addEventListener(EVENT_CONFLICTS_EXIST, this, [this] { showBadge(true); });
    hub.addEventListener(EVENT_NO_CONFLICTS_REMAINING, this, [this] { showBadge(false); });
}

void SettingsMenu::addRows() {
    const int margin = scaledWhole(SIDE_MARGIN);
    int position = 0;
    const auto addRow = [&](const QString& id) {
        auto* row = menuContents().addChild<TitleBar>(id, false, menuInnerPanelWidth() - 2 * margin);
        const int top = scaledWhole(TOP_MARGIN) + row->TITLE_HEIGHT;
        // With a title height of 94 and a padding of 4, rows lie 98 apart: the second starts 98
        // below the first, the third 196.
        row->moveTo(margin, top + position++ * (row->TITLE_HEIGHT + TitleBar::PADDING));
        row->addEventListener(MenuItemTappedEvent::MENU_ITEM_TAPPED, this, &SettingsMenu::openScreen);
        return row;
    };
    _settingTitleConnect = addRow(TitleBar::TITLE_ID_CONNECT);
    _settingTitleProfile = addRow(TitleBar::TITLE_ID_PROFILE);
    addRow(TitleBar::TITLE_ID_TUNER);
    addRow(TitleBar::TITLE_ID_HELP);
}

void SettingsMenu::addVersionLines() {
    const int margin = scaledWhole(SIDE_MARGIN);
    // Lines are added from the bottom up: the top of the app version lies two line heights above
    // the foot, that of the next line three, so one line height stays free below.
    int linesFromFoot = 2;
    const auto addLine = [&](const QString& text) {
        auto* line = menuContents().addChild<Label>(text, SMALLEST_LABEL, HALIGN_CENTRE);
        line->setFixedWidth(menuInnerPanelWidth() - 2 * margin);
        line->moveTo(margin, menuInnerPanelHeight() - linesFromFoot++ * line->height());
        return line;
    };
    addLine("Kestrane Tessary - Version " + Runtime::appVersion());
    _bluetoothVersionLabel = addLine("");
    _dspVersionLabel = addLine("");
    _mainFirmwareVersionLabel = addLine("");
}

void SettingsMenu::ampConnectionEventHandlerWorker() {
    _settingTitleConnect->setDetailLabelText(describeConnection(_hub));
    updateDeviceInfoLabels();
}

void SettingsMenu::updateDeviceInfoLabels() {
    // Null info empties all three lines, so that old versions do not linger.
    const DeviceInfo* info = _hub.connectedAmpInfo();
    _mainFirmwareVersionLabel->setText(info ? "Amp Firmware - Version " + info->FirmwareVersionString() : "");
    _dspVersionLabel->setText(info ? "Amp DSP - Version " + info->DspVersionString() : "");
    _bluetoothVersionLabel->setText(info ? "Amp Bluetooth - Version " + info->BluetoothVersionString() : "");
}

void SettingsMenu::showBadge(bool shown) {
    const QString badge = shown ? " !" : "";
    setTabLabelSuffix(badge);
    _settingTitleProfile->setMainLabelSuffix(badge);
}

void SettingsMenu::onDisplayHandler() {
    MenuPanel::onDisplayHandler();
    ampConnectionEventHandlerWorker();
    _hub.clearAmpsDetected();
    // The list of detected amps was just emptied, so an open connection screen has to scan again,
    // unless an amp is connected.
    if (_ampConnectionView && !_hub.isConnectedToAmp())
        _ampConnectionView->scanForAmps();
}

void SettingsMenu::openScreen(const QString& rowId) {
    DisplayObject& contents = menuContents();
    // On a whole pixel, where the screens' edges and their unscaled details stay crisp.
    const int xOffset = scaledWhole(SCREEN_X_OFFSET);
    if (rowId == TitleBar::TITLE_ID_CONNECT) {
        _hub.clearAmpsDetected();
        _ampConnectionView = contents.addChild<AmpConnectionView>(contents.size(), _hub, xOffset);
    } else if (rowId == TitleBar::TITLE_ID_TUNER && !_tunerView) {
        // Made only while none is held, so a second tap does not stack another on top; the help
        // screen follows the same rule.
        _tunerView = contents.addChild<TunerView>(contents.size(), _hub, xOffset);
    } else if (rowId == TitleBar::TITLE_ID_HELP && !_helpView) {
        _helpView = contents.addChild<HelpView>(contents.size(), _hub, xOffset);
    } else if (rowId == TitleBar::TITLE_ID_PROFILE) {
        contents.addChild<LoginRegistrationView>(contents.size(), _hub)->setX(MenuTab::TAB_STRIPE_WIDTH);
    }
}

void SettingsMenu::abortAllSpinners() {
    if (_tunerView)
        _tunerView->abortAllSpinners();
}

void SettingsMenu::closeSubmenus() {
    if (_tunerView)
        _tunerView->closeButtonTapped();
    if (_ampConnectionView)
        _ampConnectionView->cancelConnectionTapped();
    if (_helpView)
        _helpView->closeButtonTapped();
}

} // namespace tessary
