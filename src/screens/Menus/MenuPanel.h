// The frame of the five side panels. A panel waits off the right edge with only its tab showing, is dragged
// out over the screen, and fades the other four while it is out.
#pragma once

#include "screens/Menus/MenuTab.h"

namespace tessary {

// Where a panel's tab lies on the right edge. The container holds all five panels.
struct TabPlace {
    // What the tab leaves of the stage's width.
    int widthBesideTab() const;

    DisplayObject& containerSprite;
    int offsetFromTop;
    int tabShortSide;
    int tabLongSide;
};

class MenuPanel : public DisplayObject {
public:
    // Both bubble up to the container, with the panel's `menuId`.
    static constexpr EventType<QString> EVENT_AUTOSNAP_OUT{"EVENT_AUTOSNAP_OUT"};
    static constexpr EventType<QString> EVENT_AUTOSNAP_IN{"EVENT_AUTOSNAP_IN"};
    static constexpr int TAB_STRIPE_OFFSET = 6;

    MenuPanel(const TabPlace& place, QString id, const QString& caption, Colour highlightColour,
              int innerWidth);

    const QString& labelText() const { return _tab->caption(); }
    void setLabelText(const QString& text) { _tab->setCaption(text); }
    bool isSnappedOut() const { return _isSnappedOut; }
    // Another panel is out: this one is faded and ignores touches.
    bool tabIsHidden() const { return _tabIsHidden; }

    void ShowMenu();
    void HideMenu(bool fromJiggle = false);
    // Peeks out and bounces back, if the panel is at rest.
    void jiggle();

    const QString menuId;

protected:
    // What the subclass fills. Where it leaves the area uncovered, a touch drags the panel.
    DisplayObject& menuContents() const { return *_menuContents; }
    double menuInnerPanelWidth() const { return _menuContents->width(); }
    double menuInnerPanelHeight() const { return _menuContents->height(); }
    // Covers the contents' area, all but the stripe on its left.
    void addBackground(Colour colour);
    void setTabLabelSuffix(const QString& suffix) { _tab->setSuffix(suffix); }

    // A touch has begun on the closed panel.
    virtual void willDisplayHandler();
    // The panel starts to open.
    virtual void onDisplayHandler();
    // The closing slide has ended.
    virtual void onHideHandler();
    // A touch has begun on a drag handle.
    virtual void tabHighlightDragOn() { _tab->showTouched(); }
    // A touch has begun anywhere on the panel.
    virtual void abortAllSpinners() {}
    // The panel is asked to close.
    virtual void closeSubmenus() {}

private:
    void onTouch(const Touch& touch);
    void beginDrag();
    void drag(const Touch& touch);
    void endDrag(const Touch& touch);
    void otherPanelOpened();

    const int _menuStartPosX;
    MenuTab* _tab;
    DisplayObject* _menuContents;
    bool _isSnappedOut = false;
    bool _tabIsHidden = false;

    std::optional<int> _touchId;
    // What a release would do. It carries over from one gesture to the next.
    bool _willAutoSnapOut = false;
    bool _doJiggle = false;
};

} // namespace tessary
