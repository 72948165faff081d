// The left column of a side panel: the tab with its caption and, while the panel is out, a full-height grip.
#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"

namespace tessary {

class MenuTab : public DisplayObject {
public:
    static constexpr int TAB_STRIPE_WIDTH = 5;

    MenuTab(const QRectF& tab, const QString& caption, Colour highlightColour);

    const QString& caption() const { return _tabLabel->text(); }
    void setCaption(const QString& caption);
    // The red text that follows the caption.
    void setSuffix(const QString& suffix);

    void showTouched();
    void showReleased();
    void showOpen(bool open);
    // Drops what is left of the highlight at once.
    void rest() { _tabColourBg->setColour(TAB_COLOUR); }

private:
    static constexpr Colour TAB_COLOUR = BLACK;

    void placeLabels();

    Colour _highlightColour;
    Quad* _tabEdgeMask;
    Quad* _tabColourBg;
    Quad* _tabStripe;
    Label* _tabLabel;
    Label* _tabLabelSuffix;
};

} // namespace tessary
