/*
 * Stacks up to three centred lines in a button and fits the button's height to them. The lines are
 * made once; each call of setVersion fills, hides and places them anew.
 */
#include "screens/UI/ConflictButton.h"

#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr int PADDING = 5;

} // namespace

ConflictButton::ConflictButton(const QString& conflictName, double buttonWidth)
    : Button("", TESSARY_BUTTON_MID_GOLD) {
    setWidth(buttonWidth);
    _conflictName = addLine(CLEAR_LABEL_LARGE);
    _dateModified = addLine(CLEAR_LABEL_ITALIC);
    _modifiedUsing = addLine(CLEAR_LABEL);
    // Until the details are set, only the name shows, at the theme's own button height.
    setVersion(conflictName, "", "");
}

Label* ConflictButton::addLine(StyleName style) {
    auto* line = addChild<Label>("", style, HALIGN_CENTRE);
    line->setFixedWidth(width());
    return line;
}

void ConflictButton::setVersion(const QString& conflictName, const QString& dateModified,
                                const QString& modifiedUsing) {
    _conflictName->setText(conflictName.toUpper());
    _dateModified->setText(dateModified);
    _modifiedUsing->setText(modifiedUsing);
    _dateModified->setVisible(!dateModified.isEmpty());
    _modifiedUsing->setVisible(!modifiedUsing.isEmpty());

    const int padding = scaledWhole(PADDING);
    _conflictName->setY(padding);
    _dateModified->setY(_conflictName->bottom());
    // A hidden date still has a place, so without a date the device is put below the name instead
    // and no gap is left open.
    const Label* lineAbove = dateModified.isEmpty() ? _conflictName : _dateModified;
    _modifiedUsing->setY(lineAbove->bottom() + padding);

    const Label* last = modifiedUsing.isEmpty() ? lineAbove : _modifiedUsing;
    // With a scaled padding of 5 and a last line ending at 80, the button is 100 high.
    setHeight(last == _conflictName ? Theme::current().buttonLook(TESSARY_BUTTON_MID_GOLD).height
                                    : last->bottom() + 4 * padding);
}

} // namespace tessary
