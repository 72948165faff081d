/*
 * Turns recorded alerts and log entries into comparable text, and presses an alert's button by its
 * label.
 */
#include "tests/support/Fakes.h"

#include <gtest/gtest.h>

namespace tessary::test {

QStringList RecordedAlerts::texts() const {
    QStringList texts;
    for (const AlertContents& alert : open)
        texts << alert.title + ": " + alert.message;
    return texts;
}

void RecordedAlerts::press(const QString& label) {
    // A failed assertion returns from press() only; the calling test goes on.
    ASSERT_FALSE(open.empty()) << "No alert is open";
    // Copied, because pop_back() destroys the alert and its buttons before the handler runs. The
    // alert goes first so that the handler may open another one.
    const std::vector<AlertButton> buttons = open.back().buttons;
    const auto button = std::ranges::find(buttons, label, &AlertButton::label);
    ASSERT_NE(button, buttons.end()) << "The alert has no button " << label.toStdString();
    open.pop_back();
    button->handler();
}

QStringList RecordedLog::texts() const {
    QStringList texts;
    for (const Log& entry : entries)
        texts << entry.level + ": " + entry.message;
    return texts;
}

} // namespace tessary::test
