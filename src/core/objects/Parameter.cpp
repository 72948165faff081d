/*
 * Converts a parameter's value between its shown, setting and MIDI forms, and keeps the current
 * and the saved value. Each conversion goes through the 0 to 1 setting: fractionOf maps a range
 * onto it and pointAt maps it back. A changed value or a written saved value ends in report, which
 * hands the parameter to the active preset.
 */
#include "core/objects/Parameter.h"

#include "core/enums/ControlType.h"
#include "core/objects/Patch.h"
#include "core/util/util.h"

#include <cmath>

namespace tessary {
namespace {

// An empty range has only the setting 0.
double fractionOf(double value, double from, double to) {
    return to == from ? 0 : (value - from) / (to - from);
}

double pointAt(double fraction, double from, double to) {
    return fraction * (to - from) + from;
}

} // namespace

double ParameterDefinition::getSettingForDisplayValue(double value) const {
    return util::limitValue(fractionOf(value, min, max), 0, 1);
}

// Text that is no number counts as the value 0, not as the setting 0: in a range of -10 to 10 it
// gives 0.5.
double ParameterDefinition::getSettingForDisplayValueString(const QString& value) const {
    return getSettingForDisplayValue(value.toDouble());
}

double ParameterDefinition::getSettingForMidiValue(int value) const {
    return fractionOf(value, ctrlMin, ctrlMax);
}

double ParameterDefinition::getValueForSetting(double value) const {
    return util::preprocessValue(pointAt(value, min, max), min, max, step);
}

QString ParameterDefinition::getValueStringForSetting(double value) const {
    return util::toShortestString(getValueForSetting(value));
}

double ParameterDefinition::getValueFromMidiValue(int value) const {
    return getValueForSetting(getSettingForMidiValue(value));
}

int ParameterDefinition::getMidiValueForSetting(double value) const {
    const double midi = util::toFixed(pointAt(util::limitValue(value, 0, 1), ctrlMin, ctrlMax), ctrlStep);
    // Converting NaN to int is undefined in C++, so it becomes 0. A fraction left after toFixed is
    // cut off.
    return std::isnan(midi) ? 0 : static_cast<int>(midi);
}

bool ParameterDefinition::isSelector() const {
    return controlType == ControlType::SELECTOR;
}

bool ParameterDefinition::hasKindAndRangeOf(const ParameterDefinition& other) const {
    return type == other.type && min == other.min && max == other.max;
}

bool ParameterDefinition::matchesForValueRetention(const ParameterDefinition& paramToCheck) const {
    // Testing one deviceType for emptiness is enough, as the other must equal it.
    return !deviceType.isEmpty() && deviceType == paramToCheck.deviceType &&
           hasKindAndRangeOf(paramToCheck) && !isSelector() && !paramToCheck.isSelector();
}

Parameter::Parameter(ParameterDefinition definition, double value, const ActivePatchSource* root, int rowId)
    : ParameterDefinition(std::move(definition)),
      patchParamId(rowId),
      _root(root),
      _patchParamValue(value),
      _savedPatchParamValue(value) {
    report();
}

ParameterPtr Parameter::clone() const {
    auto copy = std::make_shared<Parameter>(*this);
    copy->patchParamId = 0;
    copy->report();
    return copy;
}

void Parameter::setPatchParamValue(double value) {
    // Dropped even when the value stays the same, so that the MIDI value is worked out from the
    // app's own value again.
    _midiValueFromAmp.reset();
    if (std::exchange(_patchParamValue, value) != value)
        report();
}

void Parameter::setSavedPatchParamValue(double value) {
    _savedPatchParamValue = value;
    report();
}

void Parameter::setValueAndSavedValue(double value, double savedValue) {
    _midiValueFromAmp.reset();
    // Written directly so that only one report goes out, with both values in place.
    _patchParamValue = value;
    setSavedPatchParamValue(savedValue);
}

void Parameter::setParamValuefromAmp(int newValue) {
    setPatchParamValue(getValueFromMidiValue(newValue));
    // Must follow the setter, which clears it. On a dial of 0 to 10 in whole numbers with MIDI 0
    // to 127, 60 is shown as 5, which alone would go back as about 63.
    _midiValueFromAmp = newValue;
}

int Parameter::getMidiValueForCurrentPatchParamValue() const {
    return _midiValueFromAmp.value_or(getMidiValueForSetting(fractionOf(_patchParamValue, min, max)));
}

QString Parameter::formattedPatchParamValue() const {
    return util::toShortestString(util::toFixed(_patchParamValue, step));
}

QString Parameter::getDisplayValue() const {
    if (stepCodes.isEmpty() || _patchParamValue > static_cast<double>(stepCodes.size()))
        return util::toFixedString(_patchParamValue, step);
    // With three labels, 2 gives the second, 0 and 1.5 give an empty text, and 4 has already been
    // returned as a number above.
    const bool hasLabel = _patchParamValue >= 1 && _patchParamValue == std::floor(_patchParamValue);
    return hasLabel ? stepCodes[static_cast<int>(_patchParamValue) - 1] : QString();
}

void Parameter::report() const {
    if (const PatchPtr patch = _root ? _root->activePatch() : nullptr)
        patch->storeSavedParamValues(*this);
}

} // namespace tessary
