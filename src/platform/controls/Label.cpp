/*
 * Measures a text with Qt's font metrics and shows it through a QML text item that is made on
 * demand. The setters end in `measure`, which sets the label's size at once, so that callers can
 * lay out around it, and asks for a polish; `updatePolish` then copies text, font and colours to
 * the item. The natural width is cached in `_textWidth`, which has to be reset wherever the text
 * or the font changes.
 */
#include "platform/controls/Label.h"

#include "platform/display/DisplayStage.h"

#include <QFontMetricsF>

#include <cmath>

namespace tessary {
namespace {

constexpr auto TEXT_QML = "Text { textFormat: Text.PlainText; elide: Text.ElideRight; "
                          "verticalAlignment: Text.AlignVCenter }";
constexpr int TEXT_WRAP = 4; // Text.Wrap
constexpr double SMALLEST_SHRINK = 0.65;

} // namespace

Label::Label(const QString& text, StyleName style) : Label(text, Theme::current().textLook(style)) {}

Label::Label(const QString& text, StyleName style, StyleName alignment)
    : Label(text, Theme::current().textLook(style), Theme::current().alignment(alignment)) {}

Label::Label(QString text, TextLook look, Qt::Alignment alignment)
    : _text(std::move(text)), _look(std::move(look)), _alignment(alignment) {
    measure();
}

void Label::setText(const QString& text) {
    if (text == _text)
        return;
    _text = text;
    _textWidth.reset();
    // With one line of fixed width, a new text can't change the label's size, so only the item
    // needs an update.
    if (_hasFixedWidth && _maxLines == 1)
        polish();
    else
        measure();
}

void Label::setLook(const TextLook& look) {
    _look = look;
    _textWidth.reset();
    measure();
}

void Label::setFixedWidth(double labelWidth) {
    _hasFixedWidth = true;
    setWidth(labelWidth);
    measure();
}

void Label::placeIn(const QRectF& area) {
    // The width comes first, because it settles the height that the centring uses.
    setFixedWidth(area.width());
    moveTo(area.left(), std::round(area.center().y() - height() / 2));
}

void Label::setWordWrap(int maxLines) {
    _maxLines = maxLines;
    measure();
}

double Label::textWidth() const {
    if (!_textWidth)
        _textWidth = _text.isEmpty() ? 0 : std::ceil(QFontMetricsF(_look.font).horizontalAdvance(_text));
    return *_textWidth;
}

std::optional<Appearance> Label::appearance() const {
    if (_text.trimmed().isEmpty())
        return std::nullopt;
    // The rectangle covers the text and not the whole label: 40 to spare shifts it by 0, 20 or 40
    // for left, centred or right. A text wider than the label leaves nothing to spare and fills
    // it.
    const double slack = std::max(0.0, width() - textWidth());
    const double share = _alignment.testFlag(Qt::AlignHCenter) ? 0.5 : _alignment.testFlag(Qt::AlignRight);
    return Appearance{Appearance::Kind::Text, _text, {slack * share, 0, width() - slack, height()}};
}

void Label::measure() {
    const QFontMetricsF metrics(_look.font);
    const double lineHeight = std::ceil(metrics.height());
    if (!_hasFixedWidth)
        setWidth(textWidth());
    double lines = 1;
    if (_maxLines > 1) {
        // For example, a text that wraps to three lines in a label 100 wide, with a word that
        // stretches the bounds to 150, counts as 3 + 2 - 1 = 4 lines.
        const QRectF wrapped = metrics.boundingRect({0, 0, width(), 0}, Qt::TextWordWrap, _text);
        // A word that is wider than the label is broken as well.
        lines = std::round(wrapped.height() / lineHeight) + std::ceil(wrapped.width() / width()) - 1;
    }
    setHeight(lineHeight * std::clamp<double>(lines, 1, _maxLines));
    polish();
}

QFont Label::fittedFont() const {
    QFont font = _look.font;
    if (_hasFixedWidth && _maxLines == 1 && textWidth() > width()) {
        // A text of 125 in a width of 100 gives 0.98 * 0.8 = 0.784, so a font of 20 pixels becomes
        // 15, rounded down to stay within the width. A text of 200 would need 0.49, stops at 0.65
        // and is left to the ellipsis.
        const double shrink = std::max(SMALLEST_SHRINK, 0.98 * width() / textWidth());
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * shrink)));
    }
    return font;
}

void Label::updatePolish() {
    // A hidden label is skipped, as becoming visible asks for another polish. An empty text makes
    // no item, but one that exists must still be updated, or it would keep the old text.
    if (!isVisible() || (!_textItem && _text.isEmpty()))
        return;
    if (!_textItem)
        _textItem = DisplayStage::current().createQmlItem(TEXT_QML, *this);
    _textItem->setProperty("font", fittedFont());
    _textItem->setProperty("color", QColor(isEnabled() ? _look.colour : _look.disabledColour));
    _textItem->setProperty("horizontalAlignment", _alignment.toInt());
    _textItem->setProperty("maximumLineCount", _maxLines);
    _textItem->setProperty("wrapMode", _maxLines > 1 ? TEXT_WRAP : 0);
    // Rounding must never make the text item cut short a text that was measured to fit.
    _textItem->setSize(size() + QSizeF(_hasFixedWidth ? 0 : 2, 1));
    _textItem->setProperty("text", _text);
}

} // namespace tessary
