#include "platform/controls/TextInput.h"

#include "platform/display/DisplayStage.h"

namespace tessary {
namespace {

constexpr auto INPUT_QML = "TextInput { property Item prompt; clip: true; maximumLength: 256; "
                           "verticalAlignment: TextInput.AlignVCenter; activeFocusOnTab: true; "
                           "passwordCharacter: '•'; "
                           "onTextChanged: if (prompt) prompt.visible = !text; onAccepted: focus = false; "
                           "function placeCursor(x: real) { cursorPosition = positionAt(x, 0) } }";
constexpr int ECHO_NORMAL = 0;   // TextInput.Normal
constexpr int ECHO_PASSWORD = 2; // TextInput.Password

} // namespace

TextInput::TextInput(StyleName style, const QString& prompt)
    : _look(Theme::current().textInputLook(style)),
      _background(addChild<RoundedRect>(QRectF(), _look.colour, Corners::all(_look.cornerRadius))),
      _prompt(addChild<Label>(prompt, _look.text)),
      _field(DisplayStage::current().createQmlItem(INPUT_QML, *this)) {
    _background->setTouchable(false);
    _prompt->setTouchable(false);
    _prompt->setEnabled(false);
    _field->setProperty("prompt", QVariant::fromValue<QQuickItem*>(_prompt));
    _field->setProperty("font", _look.text.font);
    _field->setProperty("color", QColor(_look.text.colour));
    setHeight(_look.height);
    addEventListener(TOUCH, this, &TextInput::onTouch);
}

QString TextInput::text() const {
    return _field->property("text").toString();
}

void TextInput::setText(const QString& text) {
    _field->setProperty("text", text);
}

void TextInput::setDisplayAsPassword(bool masked) {
    _field->setProperty("echoMode", masked ? ECHO_PASSWORD : ECHO_NORMAL);
}

std::optional<Appearance> TextInput::appearance() const {
    const QString shown = _field->property("displayText").toString();
    if (shown.isEmpty())
        return std::nullopt;
    return Appearance{Appearance::Kind::Text, shown, {_field->position(), _field->size()}};
}

void TextInput::onResized() {
    const QRectF inner = boundingRect().adjusted(_look.padding, 0, -_look.padding, 0);
    _background->setSize(size());
    _prompt->placeIn(inner);
    _field->setPosition(inner.topLeft());
    _field->setSize(inner.size());
}

void TextInput::onVisibilityChanged() {
    if (!isVisible())
        _field->setFocus(false);
}

void TextInput::onTouch(const Touch& touch) {
    if (!touch.began() || !_field->isEnabled())
        return;
    _field->forceActiveFocus();
    QMetaObject::invokeMethod(_field, "placeCursor",
                              Q_ARG(double, fromStage(touch.position).x() - _field->x()));
}

} // namespace tessary
