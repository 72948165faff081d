/*
 * Carries out the shared helpers as free functions that keep no changing state of their own.
 * Alerts go to the current `AlertPresenter` and delayed calls to the current `Clock`, so whoever
 * installs those decides what happens. The number helpers build on each other: `preprocessValue`
 * limits and then rounds, and `toFixedString` rounds with `toFixed` before it prints.
 */
#include "core/util/util.h"

#include "core/util/DateTimeUtil.h"
#include "platform/runtime/Trace.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tessary::util {

void ShowAlert(const QString& alertMessage, const QString& alertTitle, Callback<> okButtonHandler) {
    ShowAlertWithButtons(alertMessage, alertTitle, {{"OK", std::move(okButtonHandler)}});
}

void ShowAlertWithButtons(const QString& alertMessage, const QString& alertTitle,
                          std::vector<AlertButton> buttonsData) {
    AlertPresenter::current().showAlert({alertTitle, alertMessage, std::move(buttonsData)});
}

// Qt tells a null string from an empty one, and trimming a null one leaves it null, hence the
// replacement.
QString trim(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isNull() ? "" : trimmed;
}

QString zeroPad(qint64 number, int width) {
    return QString::number(number).rightJustified(width, '0');
}

// Takes every leading zero, even the only digit: "007" becomes "7", "0.5" becomes ".5" and "000"
// becomes "".
QString trimLeadingZeros(QString text) {
    while (text.startsWith('0'))
        text.remove(0, 1);
    return text;
}

// Stops at the decimal point but does not remove it: "5.0" becomes "5.". Without a point it
// shortens the number itself, "100" to "1".
QString trimTrailingZeros(QString text) {
    while (text.endsWith('0'))
        text.chop(1);
    return text;
}

QString stripNonPrintableAscii(QString text) {
    text.removeIf([](QChar character) { return character < u' ' || character > u'~'; });
    return text;
}

bool isValidEmail(const QString& email) {
    static const QRegularExpression address("[a-z0-9._-]+@[a-z0-9.-]+\\.[a-z]{2,4}");
    return address.match(email).hasMatch();
}

QString ParseDelimtedValue(const QString& sourceString, QChar openDelim, QChar closeDelim) {
    const qsizetype open = sourceString.indexOf(openDelim);
    // Searching from behind the opening delimiter lets both be the same character: "a|b|c" with
    // '|' twice gives "b".
    const qsizetype close = open < 0 ? -1 : sourceString.indexOf(closeDelim, open + 1);
    return close < 0 ? "" : sourceString.mid(open + 1, close - open - 1);
}

std::optional<QString> StringFromBytes(ByteSpan bytes, std::size_t startIndex, std::size_t length) {
    if (startIndex + length > bytes.size())
        return std::nullopt;
    const ByteSpan field = bytes.subspan(startIndex, length);
    // Without a zero byte the search ends at the end of the field, and the whole field is decoded.
    return QString::fromUtf8(QByteArrayView(field.data(), std::ranges::find(field, 0) - field.begin()));
}

double toFixed(double number, double precision) {
    const double factor = std::pow(10.0, std::trunc(precision));
    // Adding a half and rounding down sends halves towards the larger number: with one decimal
    // 2.25 gives 2.3, and -2.25 gives -2.2.
    return std::floor(number * factor + 0.5) / factor;
}

double preprocessValue(double value, double min, double max, double step) {
    return toFixed(limitValue(value, min, max), step);
}

QString toFixedString(double number, double precision) {
    return QString::number(toFixed(number, precision), 'f', static_cast<int>(precision));
}

QString toShortestString(double number) {
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

double limitValue(double value, double min, double max) {
    // Both comparisons are false for a NaN, which therefore falls through. With crossed limits the
    // lower one is tested first: 5 between 10 and 0 gives 10.
    if (value < min)
        return min;
    return value > max ? max : value;
}

// In C++ the remainder takes the sign of `a`: -1 % 12 is -1, which becomes 11 here. `n` must be
// positive.
int posMod(int a, int n) {
    const int remainder = a % n;
    return remainder < 0 ? remainder + n : remainder;
}

double posMod(double a, double n) {
    const double remainder = std::fmod(a, n);
    return remainder < 0 ? remainder + n : remainder;
}

int indexOf(ByteSpan target, ByteSpan pattern, int fromIndex) {
    // A negative start searches from the beginning, and one past the end finds nothing.
    const auto from = target.begin() + std::clamp<std::ptrdiff_t>(fromIndex, 0, std::ssize(target));
    const auto found = std::search(from, target.end(), pattern.begin(), pattern.end());
    return found == target.end() ? -1 : static_cast<int>(found - target.begin());
}

int indexOf(ByteSpan target, int byte, int fromIndex) {
    const auto pattern = static_cast<std::uint8_t>(byte);
    return indexOf(target, ByteSpan(&pattern, 1), fromIndex);
}

void delayedFunctionCall(Duration delay, Callback<> func) {
    Clock::current().schedule(Clock::now() + delay, std::move(func));
}

void timedTrace(const QString& traceVal) {
    if (isTracing())
        trace(DateTimeUtil::getTraceTimeString() + ' ' + traceVal);
}

void TraceByteArray(ByteSpan midiBytes, const QString& prefix) {
    // Tested first so that no text is built for each message while tracing is off.
    if (!isTracing())
        return;
    QString line = prefix;
    for (const int byte : midiBytes)
        line += ' ' + QString::number(byte);
    trace(line);
}

} // namespace tessary::util
