// A frame with a header bar above its content and a footer bar below.
#pragma once

#include "platform/display/Shapes.h"

namespace tessary {

struct PanelLook {
    double headerHeight;
    double footerHeight;
    Colour barColour;
    Colour contentColour;
};

class Panel : public DisplayObject {
public:
    Panel(QSizeF panelSize, const PanelLook& look);

    // Each has its size already, and takes children in its own coordinates.
    DisplayObject& header() const { return *_header; }
    DisplayObject& content() const { return *_content; }
    DisplayObject& footer() const { return *_footer; }

private:
    Quad* _header;
    Quad* _content;
    Quad* _footer;
};

} // namespace tessary
