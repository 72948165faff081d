// Buttons: with a caption, or made of pictures.
#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"

namespace tessary {

// Follows one finger, and triggers when that lifts inside. While disabled it ignores touches.
class Pressable : public DisplayObject {
public:
    static constexpr EventType<> TRIGGERED{"triggered"};

protected:
    Pressable();

    bool isPressed() const { return _pressed; }
    // Shows the pressed, released or disabled state.
    virtual void refresh() = 0;

private:
    bool isSolid() const override { return true; }
    void onEnabledChanged() override;
    void onTouch(const Touch& touch);
    void setPressed(bool pressed);

    std::optional<int> _touchId;
    bool _pressed = false;
};

// It starts at its look's height and just wide enough for its caption.
class Button : public Pressable {
public:
    Button(const QString& label, StyleName style) : Button(label, Theme::current().buttonLook(style)) {}
    Button(const QString& label, const ButtonLook& look);

    const QString& label() const { return _label->text(); }
    void setLabel(const QString& label) { _label->setText(label); }

protected:
    void onResized() override;

private:
    void refresh() override;

    ButtonLook _look;
    RoundedRect* _background;
    Label* _label;
};

// As large as its first picture times the theme's scale.
class PictureButton : public Pressable {
public:
    explicit PictureButton(const Texture& picture);

    // Without a picture of its own, the pressed and the disabled state show the normal one dimmed.
    void setPictures(Texture normal, std::optional<Texture> pressed = {},
                     std::optional<Texture> disabled = {});

private:
    void refresh() override;
    void onResized() override { _image->setSize(size()); }

    Texture _normal;
    std::optional<Texture> _pressedPicture;
    std::optional<Texture> _disabledPicture;
    Image* _image;
};

} // namespace tessary
