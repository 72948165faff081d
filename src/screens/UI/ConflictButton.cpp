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
    setVersion(conflictName, "", "");
}

Label* ConflictButton::addLine(StyleName style) {
    const int padding = scaledWhole(PADDING);
    auto* line = addChild<Label>("", style, HALIGN_CENTRE);
    line->setX(padding);
    line->setFixedWidth(width() - 2 * padding);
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
    const double dateHeight = dateModified.isEmpty() ? 0 : _dateModified->height();
    const double deviceHeight = modifiedUsing.isEmpty() ? 0 : padding + _modifiedUsing->height();
    const double linesHeight = _conflictName->height() + dateHeight + deviceHeight;
    const bool onlyName = dateModified.isEmpty() && modifiedUsing.isEmpty();
    setHeight(onlyName ? Theme::current().buttonLook(TESSARY_BUTTON_MID_GOLD).height
                       : linesHeight + 5 * padding);

    _conflictName->setY(std::round((height() - linesHeight) / 2));
    _dateModified->setY(_conflictName->bottom());
    _modifiedUsing->setY(_conflictName->bottom() + dateHeight + padding);
}

} // namespace tessary
