#include "screens/Menus/MenuPanel.h"

#include "platform/display/DisplayStage.h"

#include <cmath>

namespace tessary {
namespace {

// Screen pixels
constexpr double SLIDE_THRESHOLD = 90;
constexpr double OVERDRAG = 20;
constexpr double PEEK_DISTANCE = 75;
// So that no edge shows while the panel is dragged too far
constexpr double BACKGROUND_OVERHANG = 40;

constexpr Duration MENU_OPEN_BOUNCE_DURATION = 400ms;
constexpr Duration MENU_CLOSE_BOUNCE_DURATION = 400ms;
constexpr Duration PEEK_DURATION = 200ms;
constexpr auto MENU_OPEN_BOUNCE_STYLE = Easing::easeOut;

// Far steeper than a cubic, in spite of its name: the panel is all but gone at once.
QEasingCurve easeOutCubic() {
    QEasingCurve curve;
    curve.setCustomType([](double t) { return std::pow(t - 1, 7) + 1; });
    return curve;
}
constexpr auto MENU_CLOSE_BOUNCE_STYLE = easeOutCubic;

} // namespace

int TabPlace::widthBesideTab() const {
    return static_cast<int>(DisplayStage::current().width()) - tabShortSide;
}

MenuPanel::MenuPanel(const TabPlace& place, QString id, const QString& caption, Colour highlightColour,
                     int innerWidth)
    : menuId(std::move(id)), _menuStartPosX(place.widthBesideTab()) {
    const QRectF inner(place.tabShortSide, 0, innerWidth, DisplayStage::current().height());
    addChild<Quad>(QRectF(inner.x(), 0, _menuStartPosX, inner.height()), BLACK);
    _tab = addChild<MenuTab>(QRectF(0, place.offsetFromTop, place.tabShortSide, place.tabLongSide), caption,
                             highlightColour);
    addChild<Quad>(QRectF(inner.x(), 0, MenuTab::TAB_STRIPE_WIDTH, inner.height()), highlightColour);
    _menuContents = addChild<DisplayObject>();
    _menuContents->setPosition(inner.topLeft());
    _menuContents->setSize(inner.size());
    _menuContents->setVisible(false);
    _menuContents->setTouchable(false);
    setX(_menuStartPosX);

    addEventListener(TOUCH, this, &MenuPanel::onTouch);
    place.containerSprite.addEventListener(EVENT_AUTOSNAP_OUT, this, [this](const QString& opened) {
        if (opened != menuId)
            otherPanelOpened();
    });
    place.containerSprite.addEventListener(EVENT_AUTOSNAP_IN, this, [this](const QString& closed) {
        if (closed != menuId && std::exchange(_tabIsHidden, false))
            tweenTo(Property::Alpha, 1, {300ms, Easing::linear});
    });
}

void MenuPanel::ShowMenu() {
    // A second finger may have raised another tab, which would lie unseen over this panel's right edge.
    bringToFront();
    // It may be opened while it is still faded for a panel that it now replaces.
    if (std::exchange(_tabIsHidden, false))
        tweenTo(Property::Alpha, 1, {});
    tweenTo(Property::X, -TAB_STRIPE_OFFSET, {MENU_OPEN_BOUNCE_DURATION, MENU_OPEN_BOUNCE_STYLE});
    bubbleEvent(EVENT_AUTOSNAP_OUT, menuId);
    _tab->showOpen(true);
    _menuContents->setTouchable(true);
    onDisplayHandler();
    _isSnappedOut = true;
}

void MenuPanel::HideMenu(bool fromJiggle) {
    // Or a second finger could still open a screen, which would run on unseen in the closed panel.
    _menuContents->setTouchable(false);
    DisplayStage::current().cancelTouchesOn(*_menuContents);
    closeSubmenus();
    if (fromJiggle || _isSnappedOut || !_willAutoSnapOut) {
        tweenTo(Property::X, _menuStartPosX,
                {MENU_CLOSE_BOUNCE_DURATION,
                 fromJiggle ? QEasingCurve(Easing::easeOutBounce) : MENU_CLOSE_BOUNCE_STYLE(),
                 {this, &MenuPanel::onHideHandler}});
    }
    // A late request to close must not bring the tabs back while another panel is out.
    if (!_tabIsHidden)
        bubbleEvent(EVENT_AUTOSNAP_IN, menuId);
    _tab->showOpen(false);
    _isSnappedOut = false;
}

void MenuPanel::jiggle() {
    if (x() == _menuStartPosX) {
        tweenTo(Property::X, _menuStartPosX - PEEK_DISTANCE,
                {PEEK_DURATION, Easing::easeOut, {this, [this] { HideMenu(true); }}});
    } else {
        _tab->showOpen(false);
    }
}

void MenuPanel::addBackground(Colour colour) {
    _menuContents->addChild<Quad>(QRectF(MenuTab::TAB_STRIPE_WIDTH, 0,
                                         menuInnerPanelWidth() + BACKGROUND_OVERHANG, menuInnerPanelHeight()),
                                  colour);
}

void MenuPanel::willDisplayHandler() {
    _menuContents->setVisible(true);
}

void MenuPanel::onDisplayHandler() {
    _isSnappedOut = true;
    _menuContents->setVisible(true);
}

void MenuPanel::onHideHandler() {
    _isSnappedOut = false;
    _menuContents->setVisible(false);
    _tab->rest();
}

void MenuPanel::onTouch(const Touch& touch) {
    if (_tabIsHidden)
        return;
    if (touch.began() && _menuContents->isAncestorOf(touch.target)) {
        abortAllSpinners();
    } else if (touch.began() && !_touchId) {
        _touchId = touch.id;
        beginDrag();
    } else if (touch.id == _touchId && touch.moved()) {
        drag(touch);
    } else if (touch.id == _touchId) {
        _touchId.reset();
        endDrag(touch);
    }
}

void MenuPanel::beginDrag() {
    _doJiggle = !_isSnappedOut;
    if (!_isSnappedOut)
        willDisplayHandler();
    abortAllSpinners();
    bringToFront();
    tabHighlightDragOn();
}

void MenuPanel::drag(const Touch& touch) {
    // The finger takes over from a slide. One that ended under the finger has hidden the contents again.
    stopTween(Property::X);
    if (!_menuContents->isVisible())
        willDisplayHandler();

    _doJiggle = false;
    const double travel = touch.travel().x();
    if (_isSnappedOut ? travel > SLIDE_THRESHOLD : travel < SLIDE_THRESHOLD)
        _willAutoSnapOut = touch.movement().x() < 0;
    setX(std::clamp(x() + touch.movement().x(), -OVERDRAG, _menuStartPosX + OVERDRAG));
}

void MenuPanel::endDrag(const Touch& touch) {
    if (!touch.ended())
        _willAutoSnapOut = _isSnappedOut;
    if (std::exchange(_doJiggle, false) && touch.ended())
        jiggle();
    else if (_willAutoSnapOut)
        ShowMenu();
    else
        HideMenu();
    _tab->showReleased();
}

void MenuPanel::otherPanelOpened() {
    _tabIsHidden = true;
    tweenTo(Property::Alpha, 0, {200ms, Easing::linear});
    // With two fingers a second panel can be on its way out. It goes back, or it would stay there unseen.
    if (_touchId || _isSnappedOut) {
        _touchId.reset();
        _willAutoSnapOut = false;
        HideMenu();
    }
}

} // namespace tessary
