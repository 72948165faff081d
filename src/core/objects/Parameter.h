// One adjustable value of a device, such as a pre-amp's gain or a delay's time.
#pragma once

#include <QStringList>

#include <memory>
#include <optional>

namespace tessary {

class Patch;

// Where a parameter finds the preset that it reports its values to.
class ActivePatchSource {
public:
    virtual ~ActivePatchSource() = default;

    // Null while there is none.
    virtual std::shared_ptr<Patch> activePatch() const = 0;
};

// What the catalogue says of a parameter, and the conversions that follow from it. A value exists in three
// forms: as shown (`min` to `max`), as a control's setting (0 to 1) and as MIDI (`ctrlMin` to `ctrlMax`).
struct ParameterDefinition {
    int id = 0;
    int deviceId = 0;
    // The type of that device; empty for a parameter that came from the account service.
    QString deviceType;
    QString name;
    QString unit;
    int min = 0;
    int max = 0;
    // The decimals of the shown value, by its whole part: 0.1 means whole numbers, 1 means tenths.
    double step = 0;
    QString controlType;
    double defaultParamValue = 0;
    // The control's place in its device's grid, from 1.
    int controlIndex = 0;
    int midiCode = 0;
    int ctrlMin = 0;
    int ctrlMax = 0;
    double ctrlStep = 0;
    // A selector's labels; the first belongs to the value 1.
    QStringList stepCodes;
    // The kind of value. It survives a change of model where the new model has the same kind and range.
    QString type;

    double getSettingForDisplayValue(double value) const;
    double getSettingForDisplayValueString(const QString& value) const;
    // Not limited to 0 to 1.
    double getSettingForMidiValue(int value) const;
    double getValueForSetting(double value) const;
    QString getValueStringForSetting(double value) const;
    double getValueFromMidiValue(int value) const;
    int getMidiValueForSetting(double value) const;

    bool isSelector() const;
    bool hasKindAndRangeOf(const ParameterDefinition& other) const;
    bool matchesForValueRetention(const ParameterDefinition& paramToCheck) const;
};

// A definition with a value. It reports to the active preset, whichever preset it belongs to, when it is
// made, when its value changes and when its saved value is written.
//
// A dial has fewer shown values than MIDI values, so a value from the amp also keeps the MIDI value that it
// came as. That is what goes back to the amp until the app sets a value of its own.
class Parameter : public ParameterDefinition {
public:
    Parameter(ParameterDefinition definition, double value, const ActivePatchSource* root = nullptr,
              int rowId = 0);

    // The copy has no row of its own yet.
    std::shared_ptr<Parameter> clone() const;

    double patchParamValue() const { return _patchParamValue; }
    // The app's own value, even where it equals the one the amp sent.
    void setPatchParamValue(double value);
    // The value as last loaded or saved.
    double savedPatchParamValue() const { return _savedPatchParamValue; }
    void setSavedPatchParamValue(double value);
    void setValueAndSavedValue(double value, double savedValue);

    // Shown limited and rounded, as any other value.
    void setParamValuefromAmp(int newValue);
    // As the amp last sent it, while the app has not set the value since.
    int getMidiValueForCurrentPatchParamValue() const;
    QString formattedPatchParamValue() const;
    // The value's label where the labels reach that far (empty when none belongs to it), else its number with
    // the parameter's decimals.
    QString getDisplayValue() const;

    // The row of the stored value; 0 while there is none.
    int patchParamId;

private:
    void report() const;

    const ActivePatchSource* _root;
    double _patchParamValue;
    double _savedPatchParamValue;
    std::optional<int> _midiValueFromAmp;
};

using ParameterPtr = std::shared_ptr<Parameter>;

} // namespace tessary
