/*
 * Turns key presses into the text on the display. Typed digits are kept without a point, and both
 * keys pass them to show(), which places the point and caps the number, so what is shown can be
 * lower than what was typed.
 */
#include "screens/UI/PadEntry.h"

#include "core/util/util.h"

namespace tessary {

PadEntry::PadEntry(double value, int maxValue, int decimalPlaces)
    : _maxValue(maxValue), _decimalPlaces(decimalPlaces) {
    show(util::toFixedString(value, decimalPlaces).remove('.'));
}

std::optional<double> PadEntry::value() const {
    return _display.isEmpty() ? std::nullopt : std::optional(_display.toDouble());
}

bool PadEntry::accepts(int digit) const {
    return withPoint(_typed + QString::number(digit)).toDouble() <= _maxValue;
}

void PadEntry::type(int digit) {
    // A maximum of 500 with one decimal place allows 4 digits, leading zeros included.
    if (_typed.size() >= QString::number(_maxValue).size() + _decimalPlaces)
        return;
    _typed += QString::number(digit);
    show(_typed);
}

void PadEntry::backspace() {
    if (_typed.isEmpty()) {
        _typed = util::trimLeadingZeros(_display);
        if (_typed.contains('.'))
            _typed = util::trimTrailingZeros(_typed).remove('.');
    }
    _typed.chop(1);
    show(_typed);
}

QString PadEntry::withPoint(const QString& digits) const {
    if (_decimalPlaces == 0)
        return digits;
    // The padding leaves a digit before the point: with two places, 5 becomes 005 and then 0.05.
    QString text = digits.rightJustified(_decimalPlaces + 1, '0');
    return text.insert(text.size() - _decimalPlaces, '.');
}

void PadEntry::show(const QString& digits) {
    _display = withPoint(digits);
    if (_display.toDouble() > _maxValue)
        _display = util::toFixedString(_maxValue, _decimalPlaces);
}

} // namespace tessary
