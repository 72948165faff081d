// The number on the number pad's display, and what each key does to it. There is no key for the point:
// digits push in from the right, as on a till.
#pragma once

#include <QString>

#include <optional>

namespace tessary {

class PadEntry {
public:
    PadEntry() = default;
    // The value is only shown: the first digit starts a new number.
    PadEntry(double value, int maxValue, int decimalPlaces);

    const QString& display() const { return _display; }
    // Missing while the display is empty.
    std::optional<double> value() const;
    // Whether the number would stay within the maximum.
    bool accepts(int digit) const;

    void type(int digit);
    // With nothing typed, it edits what is on the display.
    void backspace();
    // Shows the number as it is, and leaves what was typed.
    void showMeasured(qint64 number) { _display = QString::number(number); }

private:
    QString withPoint(const QString& digits) const;
    void show(const QString& digits);

    int _maxValue = 0;
    int _decimalPlaces = 0;
    QString _typed;
    QString _display;
};

} // namespace tessary
