/*
 * Stacks three quads over the panel's full width, where the content takes the height that both
 * bars leave, such as 400 - 50 - 30 = 320.
 */
#include "platform/controls/Panel.h"

namespace tessary {

Panel::Panel(QSizeF panelSize, const PanelLook& look) {
    setSize(panelSize);
    const double contentHeight = height() - look.headerHeight - look.footerHeight;
    _header = addChild<Quad>(QRectF(0, 0, width(), look.headerHeight), look.barColour);
    _content = addChild<Quad>(QRectF(0, _header->bottom(), width(), contentHeight), look.contentColour);
    _footer = addChild<Quad>(QRectF(0, _content->bottom(), width(), look.footerHeight), look.barColour);
}

} // namespace tessary
