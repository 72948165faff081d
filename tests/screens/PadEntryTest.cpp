/*
 * Types key sequences into the number pad's entry and compares the text it shows and the digits it
 * would take next. The entry needs neither stage nor clock, so one table covers it.
 */
#include "screens/UI/PadEntry.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

TEST(NumberPadEntry, EachKeyChangesTheDisplayAndTheDigitsThatMayFollow) {
    struct Case {
        double value;
        int max;
        int decimals;
        // "<" is the backspace key.
        QString keys;
        QString display;
        QString acceptedDigits;
    };
    // The first digit replaces the starting value, and later ones push it left: 1 gives 0.1, then
    // 0 gives 1.0. After that only 0 fits, as 10.1 is above 10. Backspace edits the starting value
    // instead, so 12.5 becomes 1.2 and a 7 then makes 12.7.
    const Case cases[] = {
        {5, 10, 1, "", "5.0", "0123456789"},
        {5, 10, 1, "1", "0.1", "0123456789"},
        {5, 10, 1, "10", "1.0", "0"},
        {5, 10, 1, "100", "10.0", ""},
        {5, 10, 1, "52", "5.2", ""},
        {5, 10, 1, "053", "05.3", ""},
        {5, 10, 1, "0007", "00.0", "0123456789"},
        {5, 10, 1, "52<", "0.5", "0123456789"},
        {5, 10, 1, "<", "0.0", "0123456789"},
        {0.5, 10, 1, "<", "0.0", "0123456789"},
        {12.5, 20, 1, "<", "1.2", "0123456789"},
        {12.5, 20, 1, "<7", "12.7", ""},
        {2, 5, 0, "", "2", "012345"},
        {2, 5, 0, "3", "3", ""},
        {9, 5, 0, "", "5", "012345"},
        {7, 100, 0, "<", "", "0123456789"},
        {7, 100, 0, "05", "05", "0123456789"},
        {120, 2000, 0, "<", "12", "0123456789"},
        {120, 2000, 0, "<<<<", "", "0123456789"},
        {1, 10, 2, "5", "0.05", "0123456789"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.value << " then " << each.keys.toStdString());
        PadEntry entry(each.value, each.max, each.decimals);
        // Refused digits are typed too, and must leave the display as it was.
        for (const QChar key : each.keys)
            key == '<' ? entry.backspace() : entry.type(key.digitValue());

        QString accepted;
        for (int digit = 0; digit < 10; ++digit)
            accepted += entry.accepts(digit) ? QString::number(digit) : "";
        EXPECT_EQ(entry.display(), each.display);
        EXPECT_EQ(accepted, each.acceptedDigits);
    }
}

} // namespace
} // namespace tessary::test
