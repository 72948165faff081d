// A button that shows one version of a preset: its name, and when and where it was last changed.
#pragma once

#include "platform/controls/Button.h"

namespace tessary {

class ConflictButton : public Button {
public:
    ConflictButton(const QString& conflictName, double buttonWidth);

    // An empty date or device has no line, and the button's height follows.
    void setVersion(const QString& conflictName, const QString& dateModified, const QString& modifiedUsing);

private:
    Label* addLine(StyleName style);

    Label* _conflictName;
    Label* _dateModified;
    Label* _modifiedUsing;
};

} // namespace tessary
