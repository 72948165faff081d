// The app's looks: one for every style name, and that of the alert.
#pragma once

#include "platform/runtime/AlertPresenter.h"
#include "screens/ThemeConstants.h"

#include <map>

namespace tessary {

// Hands out looks from maps that the constructor fills once, for one stage size, so a stage of
// another size needs a new theme. The getters only look up, and at() throws for a name with no
// entry.
class VarnokMobileTheme final : public Theme, public AlertPresenter {
public:
    explicit VarnokMobileTheme(QSizeF stageSize);

    double scale() const override { return _scale; }
    // The reference stays good as long as the theme does, since the maps are not changed after
    // construction.
    const TextLook& textLook(StyleName name) const override { return _texts.at(name); }
    Qt::Alignment alignment(StyleName name) const override;
    const ButtonLook& buttonLook(StyleName name) const override { return _buttons.at(name); }
    const CheckBoxLook& checkBoxLook(StyleName name) const override { return _checkBoxes.at(name); }
    const TextInputLook& textInputLook(StyleName name) const override { return _textInputs.at(name); }
    Colour listBackground(StyleName name) const override;

    void showAlert(AlertContents contents) override;

private:
    double _scale;
    std::map<StyleName, TextLook> _texts;
    std::map<StyleName, ButtonLook> _buttons;
    std::map<StyleName, CheckBoxLook> _checkBoxes;
    std::map<StyleName, TextInputLook> _textInputs;
};

} // namespace tessary
