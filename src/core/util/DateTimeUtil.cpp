#include "core/util/DateTimeUtil.h"

#include "core/util/util.h"
#include "platform/runtime/Trace.h"

#include <QRegularExpression>

namespace tessary::DateTimeUtil {
namespace {

using util::zeroPad;

QRegularExpression datePattern(const QString& beforeTime) {
    return QRegularExpression(R"((\d{4})([- /.])(0?[1-9]|1[012])\2(0?[1-9]|[12]\d|3[01]))" + beforeTime +
                              R"(([0-2]\d):([0-5]\d):([0-5]\d))");
}

QDateTime parse(const QRegularExpression& pattern, const QString& text) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        trace("Not a date: " + text);
        return {};
    }
    const auto field = [&](int group) { return match.capturedView(group).toInt(); };
    // The 30th of February and the 25th hour roll over.
    const int hours = field(5);
    const QDate day = QDate(field(1), field(3), 1).addDays(field(4) - 1 + hours / 24);
    const QTime time(hours % 24, field(6), field(7));
    const QDateTime date(day, time);
    // So does the hour that is skipped when the clocks go forward.
    return date.isValid() ? date : QDateTime(day, time.addSecs(3600));
}

} // namespace

QString getUniversalDateTimeString(const QDateTime& date) {
    if (!date.isValid())
        return "";
    const QDateTime local = date.toLocalTime();
    const int minutesAhead = local.offsetFromUtc() / 60;
    return local.toString(u"yyyy-M-d'T'HH:mm:ss") + (minutesAhead > 0 ? '-' : '+') +
           zeroPad(std::abs(minutesAhead) / 60, 2) + ':' + zeroPad(std::abs(minutesAhead) % 60, 2);
}

QDateTime getDateFromUniversalDateTimeString(const QString& text) {
    static const QRegularExpression pattern = datePattern("[Tt]");
    return parse(pattern, text);
}

QDateTime getDateFromDateTimeString(const QString& text) {
    static const QRegularExpression pattern = datePattern("[Tt| ]");
    return parse(pattern, text);
}

QString getDateTimeString(const QDateTime& date) {
    return date.toLocalTime().toString(u"HH:mm d/M/yyyy");
}

QString dateToDDMMYYYY(const QDateTime& date) {
    return date.toLocalTime().toString(u"dd/MM/yyyy");
}

QString convertSecondsToHHMMSS(int seconds) {
    const QString hours = seconds < 3600 ? "" : QString::number(seconds / 3600) + ':';
    return hours + zeroPad(seconds / 60 % 60, 2) + ':' + zeroPad(seconds % 60, 2);
}

QString toMMSShh(int milliseconds) {
    return zeroPad(milliseconds / 60'000, 2) + ':' + zeroPad(milliseconds / 1000 % 60, 2) + '.' +
           zeroPad(milliseconds / 10 % 100, 2);
}

QString getTraceTimeString() {
    return Clock::dateTime().toString(u"HH:mm:ss.zzz");
}

QDateTime addMins(int minutes, const QDateTime& date) {
    return date.addSecs(qint64{minutes} * 60);
}

} // namespace tessary::DateTimeUtil
