/*
 * Checks how dates and durations are turned into text and back in several time zones. The zone is
 * a setting of the whole process, so each test that needs one sets it first and the fixture puts
 * UTC back at the end.
 */
#include "core/util/DateTimeUtil.h"

#include "tests/support/PlatformTest.h"

#include <ctime>

namespace tessary::test {
namespace {

using namespace DateTimeUtil;

class DateTimeUtilTest : public PlatformTest {
protected:
    // Without this, a later test in the same process would run in the last zone set here.
    ~DateTimeUtilTest() override { moveTo("UTC"); }

    // These zones are written out as rules, so they need no zone files.
    static void moveTo(const char* zone) {
        qputenv("TZ", zone);
        // The C library takes up the changed TZ only through this call.
        tzset();
    }

    static QString wallClock(const QDateTime& date) { return date.toString(u"yyyy-MM-dd HH:mm:ss.zzz"); }
};

TEST_F(DateTimeUtilTest, TheUniversalTextHasLocalFieldsAndTheReversedOffset) {
    // In these rules the sign is reversed: AAA-1 is one hour ahead of UTC, so 09:07 reads 10:07
    // there. The expected text carries that same sign, "-01:00".
    const std::pair<const char*, QString> zones[] = {
        {"UTC", "2021-3-5T09:07:03+00:00"},      {"AAA-1", "2021-3-5T10:07:03-01:00"},
        {"AAA+10", "2021-3-4T23:07:03+10:00"},   {"AAA-5:30", "2021-3-5T14:37:03-05:30"},
        {"AAA+3:30", "2021-3-5T05:37:03+03:30"},
    };
    const QDateTime instant({2021, 3, 5}, {9, 7, 3}, Qt::UTC);
    for (const auto& [zone, text] : zones) {
        moveTo(zone);
        // The 456 ms are dropped from the text, so reading it back gives the whole second.
        EXPECT_EQ(getUniversalDateTimeString(instant.addMSecs(456)), text);
        EXPECT_EQ(getDateFromUniversalDateTimeString(text), instant);
    }
    EXPECT_EQ(getUniversalDateTimeString({}), "");
}

TEST_F(DateTimeUtilTest, ReadingIgnoresTheOffsetAndRollsOver) {
    // One hour ahead of UTC, with summer time from the last Sunday of March to the last of
    // October. In 2021 the clock jumps from 02:00 to 03:00 on 28 March, so 02:30 reads as 03:30.
    moveTo("AAA-1BBB,M3.5.0,M10.5.0/3");
    const std::pair<QString, QString> cases[] = {
        {"2021-03-05T09:07:03.1234567+02:00", "2021-03-05 09:07:03.000"},
        {"at 2021/3/5t09:07:03Z", "2021-03-05 09:07:03.000"},
        {"2021-12-31T23:59:59", "2021-12-31 23:59:59.000"},
        {"2021-2-30T25:00:00", "2021-03-03 01:00:00.000"},
        {"2021-3-28T02:30:00", "2021-03-28 03:30:00.000"},
        {"2021-3/5T09:07:03", ""},
        {"2021-3-5 09:07:03", ""},
        {"2021-13-5T09:07:03", ""},
        {"", ""},
    };
    // A day or an hour that is too large rolls over: 30 February is 2 March, and 25:00 makes it
    // 01:00 on the 3rd. Month 13, mixed separators and a missing T give no date.
    for (const auto& [text, read] : cases)
        EXPECT_EQ(wallClock(getDateFromUniversalDateTimeString(text)), read) << text.toStdString();
    EXPECT_EQ(wallClock(getDateFromDateTimeString("2021-3-5 09:07:03")), "2021-03-05 09:07:03.000");
    EXPECT_EQ(getUniversalDateTimeString(addMins(60, QDateTime({2021, 3, 28}, {1, 30}))),
              "2021-3-28T03:30:00-02:00");
}

TEST_F(DateTimeUtilTest, ShortTextsForTheScreens) {
    EXPECT_EQ(getDateTimeString(Clock::dateTime()), "09:07 5/3/2021");
    EXPECT_EQ(getDateTimeString({}), "");
    EXPECT_EQ(dateToDDMMYYYY(Clock::dateTime()), "05/03/2021");
    // Hours appear only once there are any: 3725 = 3600 + 2 * 60 + 5.
    for (const auto& [seconds, text] : {std::pair{0, "00:00"}, {3599, "59:59"}, {3725, "1:02:05"}})
        EXPECT_EQ(convertSecondsToHHMMSS(seconds), text);
    // Hundredths are cut off, not rounded, so 45 ms gives 04. Minutes run on past 59.
    for (const auto& [ms, text] : {std::pair{45, "00:00.04"}, {83'456, "01:23.45"}, {6'000'000, "100:00.00"}})
        EXPECT_EQ(toMMSShh(ms), text);
}

} // namespace
} // namespace tessary::test
