// Plain text in one look.
#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/DisplayObject.h"

namespace tessary {

// A label is as wide as its text until it is given a width, and one line high, even when empty, unless it
// wraps. Text that is too long for the width is set smaller, and beyond that cut short with an ellipsis.
class Label : public DisplayObject {
public:
    Label(const QString& text, StyleName style);
    // The second name aligns the text within the label's width.
    Label(const QString& text, StyleName style, StyleName alignment);
    Label(QString text, TextLook look, Qt::Alignment alignment = Qt::AlignLeft);

    const QString& text() const { return _text; }
    void setText(const QString& text);
    void setStyleName(StyleName style) { setLook(Theme::current().textLook(style)); }
    void setLook(const TextLook& look);

    void setFixedWidth(double labelWidth);
    // Takes the area's left edge and width, and centres itself on its height.
    void placeIn(const QRectF& area);
    // Breaks the text into at most `maxLines` lines of the fixed width; the height follows.
    void setWordWrap(int maxLines);

    double textWidth() const;

    std::optional<Appearance> appearance() const override;

private:
    bool isSolid() const override { return !_text.isEmpty(); }
    void onVisibilityChanged() override { polish(); }
    void onEnabledChanged() override { polish(); }
    void updatePolish() override;
    void measure();
    QFont fittedFont() const;

    QString _text;
    TextLook _look;
    Qt::Alignment _alignment;
    bool _hasFixedWidth = false;
    int _maxLines = 1;
    // Finding it takes shaping the text.
    mutable std::optional<double> _textWidth;
    // Made when the label is first seen: most labels start out in a closed panel.
    QQuickItem* _textItem = nullptr;
};

} // namespace tessary
