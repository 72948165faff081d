/*
 * Turns touches into a pressed state and a trigger, and draws that state in two ways. Pressable
 * follows one touch id and calls the virtual `refresh` when the pressed or the enabled state
 * changes. Button answers by recolouring its background, PictureButton by swapping or dimming its
 * texture.
 */
#include "platform/controls/Button.h"

namespace tessary {
namespace {

constexpr double DIMMED_ALPHA = 0.6;

} // namespace

Pressable::Pressable() {
    addEventListener(TOUCH, this, &Pressable::onTouch);
}

void Pressable::onEnabledChanged() {
    // A finger that is down at this moment is forgotten, so its lift triggers nothing, even if the
    // control is enabled again before.
    _touchId.reset();
    _pressed = false;
    refresh();
}

void Pressable::onTouch(const Touch& touch) {
    if (touch.began() && isEnabled() && !_touchId)
        _touchId = touch.id;
    // An empty `_touchId` differs from every id, so this also returns when no touch is being
    // followed.
    if (touch.id != _touchId)
        return;

    const bool inside = isVisible() && containsStagePoint(touch.position);
    setPressed(inside && !touch.isOver());
    if (touch.isOver())
        _touchId.reset();
    if (touch.ended() && inside)
        dispatchEvent(TRIGGERED);
}

void Pressable::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        refresh();
}

Button::Button(const QString& label, const ButtonLook& look)
    : _look(look),
      _background(addChild<RoundedRect>(QRectF(), look.colour, Corners::all(look.cornerRadius))),
      _label(addChild<Label>(label, look.text, Qt::AlignHCenter)) {
    // In `onResized` the label gives up one padding on each side, which leaves two to spare: a
    // caption of 100 with a padding of 10 makes a button of 140 and a label of 120.
    setSize({_label->textWidth() + 4 * look.padding, look.height});
}

void Button::onResized() {
    _background->setSize(size());
    _label->placeIn(boundingRect().adjusted(_look.padding, 0, -_look.padding, 0));
}

void Button::refresh() {
    if (isEnabled())
        _background->setColour(isPressed() ? _look.pressedColour : _look.colour);
    else
        _background->setColour(_look.disabledColour);
}

PictureButton::PictureButton(const Texture& picture)
    : _normal(picture), _image(addChild<Image>(picture, Theme::current().scale())) {
    setSize(_image->size());
}

void PictureButton::setPictures(Texture normal, std::optional<Texture> pressed,
                                std::optional<Texture> disabled) {
    _normal = std::move(normal);
    _pressedPicture = std::move(pressed);
    _disabledPicture = std::move(disabled);
    refresh();
}

void PictureButton::refresh() {
    const bool atRest = isEnabled() && !isPressed();
    // A disabled button never borrows the pressed picture: with only that one set, it shows the
    // normal picture at 0.6.
    const std::optional<Texture>& special = isEnabled() ? _pressedPicture : _disabledPicture;
    _image->setTexture(atRest ? _normal : special.value_or(_normal));
    _image->setOpacity(atRest || special ? 1 : DIMMED_ALPHA);
}

} // namespace tessary
