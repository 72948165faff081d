// Small operations that every layer shares: alerts, texts, numbers, bytes and delayed calls.
#pragma once

#include "platform/Bytes.h"
#include "platform/runtime/AlertPresenter.h"
#include "platform/time/Clock.h"

#include <QString>

#include <optional>
#include <typeinfo>

namespace tessary::util {

// Both return at once; the work that showed the alert goes on.
void ShowAlert(const QString& alertMessage, const QString& alertTitle, Callback<> okButtonHandler = {});
void ShowAlertWithButtons(const QString& alertMessage, const QString& alertTitle,
                          std::vector<AlertButton> buttonsData);

// The exact class of an object; null for none.
template <class T>
const std::type_info* getClass(const T* object) {
    return object ? &typeid(*object) : nullptr;
}

// A missing text becomes the empty text.
QString trim(const QString& text);
QString zeroPad(qint64 number, int width);
QString trimLeadingZeros(QString text);
QString trimTrailingZeros(QString text);
QString stripNonPrintableAscii(QString text);
bool isValidEmail(const QString& email);
// What stands between the first `openDelim` and the first `closeDelim` after it; "" when either is missing.
QString ParseDelimtedValue(const QString& sourceString, QChar openDelim, QChar closeDelim);
// UTF-8 text that a zero byte may end early; missing when there are too few bytes.
std::optional<QString> StringFromBytes(ByteSpan bytes, std::size_t startIndex, std::size_t length);

// `precision` and `step` count decimals, by their whole part: 0.1 means whole numbers. Halves go up.
double toFixed(double number, double precision);
double preprocessValue(double value, double min, double max, double step);
// Always with that many decimals: "5.0".
QString toFixedString(double number, double precision);
// With no more decimals than it needs: "5", "5.5".
QString toShortestString(double number);
// Unlike `std::clamp` this takes any limits, and lets a NaN through.
double limitValue(double value, double min, double max);
int posMod(int a, int n);
double posMod(double a, double n);

// The first position of the pattern from `fromIndex` on, or -1.
int indexOf(ByteSpan target, ByteSpan pattern, int fromIndex = 0);
int indexOf(ByteSpan target, int byte, int fromIndex = 0);

void delayedFunctionCall(Duration delay, Callback<> func);

void timedTrace(const QString& traceVal);
void TraceByteArray(ByteSpan midiBytes, const QString& prefix);

} // namespace tessary::util
