// A one-line field to type in.
#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"

namespace tessary {

// It starts at its look's height; the owner gives it a width.
class TextInput : public DisplayObject {
public:
    // The prompt shows while the field is empty.
    explicit TextInput(StyleName style, const QString& prompt = {});

    QString text() const;
    void setText(const QString& text);
    // Takes the blanks off both ends of the text.
    void trim() { setText(text().trimmed()); }
    void setDisplayAsPassword(bool masked);
    void setEditable(bool editable) { _field->setEnabled(editable); }

    std::optional<Appearance> appearance() const override;

private:
    bool isSolid() const override { return true; }
    void onResized() override;
    void onVisibilityChanged() override;
    void onTouch(const Touch& touch);

    TextInputLook _look;
    RoundedRect* _background;
    Label* _prompt;
    QQuickItem* _field;
};

} // namespace tessary
