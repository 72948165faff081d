/*
 * Shows the hub's amps and connection, and passes taps on to the hub. The constructor lays out the
 * fixed parts from both ends inwards and gives the list the room that is left, then listens to the
 * hub and starts a scan. From then on the hub's events drive the display: scan events refill the
 * list and connection events refresh the status, both read afresh from the hub.
 */
#include "screens/views/AmpConnectionView.h"

#include "core/TessarySettings.h"
#include "hub/Hub.h"
#include "platform/controls/CheckBox.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"
#include "screens/views/ScreenFrame.h"

namespace tessary {

AmpConnectionView::AmpConnectionView(QSizeF viewSize, Hub& hub, double xOffset) : _hub(hub) {
    setX(xOffset);
    setSize(viewSize);
    const double spacing = scaledWhole(MENU_SUBVIEW_Y_PADDING);
    QRectF area =
        addScreenFrame(*this, TitleBar::TITLE_ID_CONNECT, {this, &AmpConnectionView::cancelConnectionTapped})
            .adjusted(0, 0, 0, -spacing);
    // Each call takes its strip off the area, first at the top and then at the bottom, so the list
    // gets only what is between them.
    area.setTop(addStatus(area) + spacing);
    area.setBottom(addButtons(area) - spacing);

    _list =
        addChild<List<AmpListItemRenderer>>(area, scaledWhole(AmpListItemRenderer::ROW_HEIGHT), area.width());
    _list->setStyleName(LIST_BG_SETTINGS_MENU);
    _list->addEventListener(ItemRenderer::CHANGE, this, &AmpConnectionView::ampPicked);

    // The listeners are in place before the first scan, so events sent during that call are heard.
    // They use the list, which therefore has to exist by now.
    listenToHub();
    scanForAmps();
}

double AmpConnectionView::addStatus(const QRectF& area) {
    const double inset = std::round(scaled(TitleBar::PADDING));
    // Wider by the inset and moved left by it, the bar still ends at the right edge of the area.
    _statusBar = addChild<TitleBar>("", true, area.width() + inset);
    _statusBar->moveTo(area.left() - inset, area.top());

    auto* autoConnect = addChild<CheckBox>("Auto-Connect", MEDIUM_LABEL);
    autoConnect->moveTo(area.right() - inset - autoConnect->width(),
                        _statusBar->bottom() + scaledWhole(MENU_SUBVIEW_Y_PADDING));
    autoConnect->setSelected(_hub.tessarySettings().autoConnect());
    autoConnect->addEventListener(CheckBox::CHANGE, this,
                                  [this, autoConnect] { _hub.setAutoConnect(autoConnect->isSelected()); });

    auto* caption = addChild<Label>("Amps Detected:", MEDIUM_LABEL);
    caption->placeIn({QPointF(area.left() + inset, autoConnect->y()), autoConnect->bounds().bottomLeft()});
    return std::round(caption->bottom());
}

double AmpConnectionView::addButtons(const QRectF& area) {
    const double gap = scaledWhole(MENU_SUBVIEW_X_PADDING);
    _scanButton = addChild<Button>("Scan for Amps", TESSARY_BUTTON_GREEN);
    _disconnectButton = addChild<Button>("Disconnect", TESSARY_BUTTON_DARK_GOLD);
    double left = area.left();
    for (Button* button : {_scanButton, _disconnectButton}) {
        button->setWidth(std::round((area.width() - gap) / 2));
        button->moveTo(left, area.bottom() - button->height());
        left = button->right() + gap;
    }

    _scanButton->addEventListener(Button::TRIGGERED, this, [this] {
        // Off until EVENT_AMPS_SCAN_COMPLETE turns it on again, so repeated taps cannot ask for
        // more scans meanwhile.
        _scanButton->setEnabled(false);
        scanForAmps();
    });
    _disconnectButton->addEventListener(Button::TRIGGERED, this, [this] { _hub.disconnectAmp(); });
    return _scanButton->y();
}

void AmpConnectionView::listenToHub() {
    for (const EventType<>* scanEvent : {&EVENT_AMPS_SCAN_START, &EVENT_AMPS_SCAN_COMPLETE}) {
        _hub.addEventListener(*scanEvent, this, [this] {
            _hub.allowAutoConnect();
            refreshList();
        });
    }
    _hub.addEventListener(EVENT_AMPS_SCAN_COMPLETE, this, [this] { _scanButton->setEnabled(true); });
    for (const EventType<>* change :
         {&EVENT_AMP_CONNECTED, &EVENT_AMP_DISCONNECTED, &EVENT_AMP_CONNECTION_FAILED})
        _hub.addEventListener(*change, this, &AmpConnectionView::refreshStatus);
}

void AmpConnectionView::scanForAmps() {
    _hub.scanForAmps();
    refreshList();
}

void AmpConnectionView::cancelConnectionTapped() {
    // The fade is already running, so a second tap must not start the closing again.
    if (isTweening(Property::Alpha))
        return;
    _hub.allowAutoConnect();
    // The view lives on for the length of the fade, and hub events should no longer reach it.
    _hub.removeEventListeners(this);
    fadeOutAndDispose({300ms});
}

void AmpConnectionView::refreshList() {
    // While a scan runs the list is empty, so there is no row of an older result to pick.
    _list->setDataProvider(_hub.isScanningForAmps() ? std::vector<Amp>() : _hub.ampsDetected());
    refreshStatus();
}

void AmpConnectionView::refreshStatus() {
    const Amp* amp = _hub.connectedAmp();
    QString status = "Not Connected";
    if (amp)
        status = "Connected to " + (amp->connectionType == CONNECTION_TYPE_USB ? "ZARN" : amp->name);
    showStatus(status, amp != nullptr);
    _disconnectButton->setVisible(amp != nullptr);
}

void AmpConnectionView::showStatus(const QString& status, bool connected) {
    // A copy, so that the black text for the connected bar does not change the theme's own look.
    TextLook look = Theme::current().textLook(LARGE_LABEL);
    if (connected)
        look.colour = BLACK;
    _statusBar->mainLabel().setLook(look);
    _statusBar->mainLabel().setText(status);
    _statusBar->backgroundQuad().setColour(connected ? COLOR_TESSARY_GOLD
                                                     : TitleBar::LABEL_BACKGROUND_COLOUR);
}

void AmpConnectionView::ampPicked(int index) {
    // "Connecting..." stays until a hub event leads to refreshStatus(); an attempt that is turned
    // down goes straight back to the actual state.
    if (_hub.connectAmp(index))
        showStatus("Connecting...", false);
    else
        refreshStatus();
}

} // namespace tessary
