// The looks that controls can have, and the theme that gives one to each style name.
#pragma once

#include "platform/Current.h"
#include "platform/display/Colour.h"

#include <QFont>
#include <QSizeF>

namespace tessary {

using StyleName = QLatin1String;

// Sizes in looks are screen pixels.
struct TextLook {
    QFont font;
    Colour colour = WHITE;
    Colour disabledColour = WHITE;
};

struct ButtonLook {
    TextLook text;
    Colour colour = BLACK;
    Colour pressedColour = BLACK;
    Colour disabledColour = BLACK;
    double cornerRadius = 0;
    double height = 0;
    double padding = 0;
};

struct CheckBoxLook {
    TextLook text;
    Colour colour = WHITE;
    double boxSize = 0;
    double height = 0;
};

struct TextInputLook {
    // The prompt takes the disabled colour.
    TextLook text;
    Colour colour = BLACK;
    double cornerRadius = 0;
    double height = 0;
    double padding = 0;
};

class Theme : public Current<Theme> {
public:
    virtual ~Theme() = default;

    // Screen pixels to a design pixel.
    virtual double scale() const = 0;

    // Each throws for a name that has no look for that kind of control.
    virtual const TextLook& textLook(StyleName name) const = 0;
    virtual Qt::Alignment alignment(StyleName name) const = 0;
    virtual const ButtonLook& buttonLook(StyleName name) const = 0;
    virtual const CheckBoxLook& checkBoxLook(StyleName name) const = 0;
    virtual const TextInputLook& textInputLook(StyleName name) const = 0;
    virtual Colour listBackground(StyleName name) const = 0;
};

// A design size in screen pixels.
inline double scaled(double designPixels) {
    return designPixels * Theme::current().scale();
}

// The same, cut to whole pixels.
inline int scaledWhole(double designPixels) {
    return static_cast<int>(scaled(designPixels));
}

} // namespace tessary
