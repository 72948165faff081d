// Dates as texts and back, always in the phone's local time. An invalid QDateTime stands for no date.
#pragma once

#include <QDateTime>

namespace tessary::DateTimeUtil {

// "2021-3-5T09:07:03-01:00": the form of stored rows and of the account service. The zone's sign is the
// opposite of ISO 8601's, and readers ignore the zone; stored files and the service rely on both.
QString getUniversalDateTimeString(const QDateTime& date);
QDateTime getDateFromUniversalDateTimeString(const QString& text);
// The same, but a blank or "|" may stand for the "T".
QDateTime getDateFromDateTimeString(const QString& text);

// "09:07 5/3/2021"
QString getDateTimeString(const QDateTime& date);
// "05/03/2021"
QString dateToDDMMYYYY(const QDateTime& date);
// "01:15", or "1:02:05" from an hour on
QString convertSecondsToHHMMSS(int seconds);
// "01:23.45"
QString toMMSShh(int milliseconds);
// "09:07:03.456", now
QString getTraceTimeString();

QDateTime addMins(int minutes, const QDateTime& date);

} // namespace tessary::DateTimeUtil
