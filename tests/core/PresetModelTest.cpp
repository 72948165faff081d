/*
 * Exercises the preset model from a single dial up to a whole preset: value conversion, taking
 * over values when a model is swapped, tracking of unsaved changes, events and copies. Parameters
 * built by deviceWith are tied to root and report their values to its active preset, which
 * remembers them per kind and range. Which preset root.patch holds at that moment therefore
 * decides where a value is retained.
 */
#include "core/objects/Patch.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

// The kind serves as both name and type. The default of 2 differs from the values the tests set,
// so a dial that fell back to its default can be recognised.
ParameterDefinition dial(const QString& kind, int max = 10, const QString& deviceType = "DELAY") {
    return {.deviceType = deviceType,
            .name = kind,
            .max = max,
            .step = 1,
            .controlType = "DIAL",
            .defaultParamValue = 2,
            .ctrlMax = 127,
            .type = kind};
}

// It has the same kind and range as a dial of that name, so the control type is what keeps the two
// from matching.
ParameterDefinition selector(const QString& kind) {
    ParameterDefinition definition = dial(kind);
    definition.controlType = "SELECTOR";
    definition.stepCodes = {"SINE", "SQUARE", "RAMP"};
    return definition;
}

class PresetModel : public PlatformTest {
protected:
    DevicePtr deviceWith(const std::vector<ParameterDefinition>& definitions, double value) {
        auto device = std::make_shared<Device>(Device{.id = 1, .status = "ON"});
        // The 77 stands in for a stored row's id, which a copied preset must not keep.
        for (const ParameterDefinition& definition : definitions)
            device->DeviceParameters.push_back(std::make_shared<Parameter>(definition, value, &root, 77));
        return device;
    }

    // Each of its devices has one dial, at 5.
    PatchPtr savedPreset() {
        PerStage<DevicePtr> devices;
        for (const Stage& stage : stages)
            devices[stage.index] = deviceWith({dial("Level", 10, stage.type)}, 5);
        auto patch = std::make_shared<Patch>(PatchRecord{.id = 3}, PatchLabel{.name = "Clean"}, "", devices);
        // Without this step the new preset would have no saved copy to equal and would count as
        // changed.
        patch->ResetSavedDataFromCurrent();
        return patch;
    }

    // What the active preset would give a new parameter of that definition.
    std::optional<double> retained(const ParameterDefinition& definition) const {
        // This parameter is built without root, so asking does not itself report a value. It is
        // filled in when a match is found.
        Parameter parameter(definition, 0);
        if (!root.patch->matchSavedParamValues(parameter))
            return std::nullopt;
        return parameter.patchParamValue();
    }

    static Parameter& firstOf(const DevicePtr& device) { return *device->DeviceParameters[0]; }

    FakeActivePatch root;
};

TEST_F(PresetModel, AValueConvertsBetweenShownValueSettingAndMidi) {
    Parameter gain(dial("Gain"), 0);
    // A setting is a fraction of the range: 0.55 of 10 is 5.5, and 1.2 is held at the maximum.
    EXPECT_EQ(gain.getValueStringForSetting(0.55), "5.5");
    EXPECT_EQ(gain.getValueStringForSetting(1.2), "10");
    EXPECT_EQ(gain.getSettingForDisplayValueString("2.5"), 0.25);
    EXPECT_EQ(gain.getSettingForDisplayValue(12), 1);
    // Half of 127 is 63.5, which rounds up to 64 as long as ctrlStep is not set.
    EXPECT_EQ(gain.getMidiValueForSetting(0.5), 64);
    EXPECT_EQ(gain.getMidiValueForSetting(1.2), 127);
    EXPECT_EQ(gain.getMidiValueForSetting(-0.3), 0);
    EXPECT_EQ(gain.getValueFromMidiValue(140), 10);

    gain.step = 0.1;
    gain.ctrlStep = 1;
    // With a step of 0.1 the same 5.5 is now given as 6, and with a ctrlStep of 1 the 63.5 becomes
    // 63 instead of 64.
    EXPECT_EQ(gain.getValueForSetting(0.55), 6);
    EXPECT_EQ(gain.getMidiValueForSetting(0.5), 63);
}

// 0x27 and 0x28 both show as 3.1, 0x3F and 0x40 as 5.
TEST_F(PresetModel, AValueFromTheAmpIsShownRoundedAndGoesBackAsItCameUntilTheAppSetsOne) {
    Parameter treble(dial("Treble"), 0);
    // 40 / 127 * 10 is 3.149, shown as 3.1, but 3.1 converts back to 39.37 and so to 0x27. Sending
    // 0x28 again works because the parameter keeps the amp's byte beside the rounded value, and a
    // clone keeps it as well.
    treble.setParamValuefromAmp(0x28);
    EXPECT_EQ(treble.patchParamValue(), 3.1);
    EXPECT_EQ(treble.getMidiValueForCurrentPatchParamValue(), 0x28);
    EXPECT_EQ(treble.clone()->getMidiValueForCurrentPatchParamValue(), 0x28);

    // The value is unchanged, yet setting it drops the amp's byte, so the MIDI value is worked out
    // from 3.1 again.
    treble.setPatchParamValue(3.1);
    EXPECT_EQ(treble.getMidiValueForCurrentPatchParamValue(), 0x27);

    treble.setParamValuefromAmp(0x3F);
    EXPECT_EQ(treble.patchParamValue(), 5);
    treble.setValueAndSavedValue(5, 5);
    EXPECT_EQ(treble.getMidiValueForCurrentPatchParamValue(), 0x40);

    // The shown value is held at 10, while the byte goes back as it came, even above ctrlMax.
    treble.setParamValuefromAmp(140);
    EXPECT_EQ(treble.patchParamValue(), 10);
    EXPECT_EQ(treble.getMidiValueForCurrentPatchParamValue(), 140);
}

TEST_F(PresetModel, ASelectorShowsItsLabelsAsFarAsTheyReach) {
    // Labels count from 1. Past the last one the number itself is shown, and zero or a fraction
    // shows nothing.
    const std::pair<double, QString> cases[] = {{1, "SINE"}, {3, "RAMP"}, {4, "4.0"}, {0, ""}, {1.5, ""}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(Parameter(selector("Wave"), value).getDisplayValue(), shown);
}

TEST_F(PresetModel, ANewModelTakesOverValuesOfTheSameKindAndRange) {
    const DevicePtr previous = deviceWith({dial("Mix"), dial("Time", 100), dial("Wave")}, 4);
    // The current value is now 7 and the saved one still 4, so the two can be told apart after the
    // takeover.
    firstOf(previous).setPatchParamValue(7);
    previous->togglePower();
    const DevicePtr next = deviceWith({dial("Time"), selector("Wave"), dial("Mix")}, 9);

    // With no previous device the values stay as they are: 9 of 10 gives 114.3, sent as 114. A
    // name the device lacks reads as 0.
    next->copyMatchingDeviceParameterValues(nullptr);
    EXPECT_EQ(next->getParameterMidiValue("Mix"), 114);
    EXPECT_EQ(next->getParameterMidiValue("Gate"), 0);

    next->copyMatchingDeviceParameterValues(previous.get());
    std::vector<double> valuesAndSaved;
    for (const ParameterPtr& parameter : next->DeviceParameters)
        valuesAndSaved.insert(valuesAndSaved.end(),
                              {parameter->patchParamValue(), parameter->savedPatchParamValue()});
    // Time differs in range, 10 against 100, and Wave in control type, so both fall back to the
    // default of 2 for value and saved value. Mix matches and takes over both 7 and 4, although it
    // stands at another position.
    EXPECT_THAT(valuesAndSaved, ElementsAre(2, 2, 2, 2, 7, 4));
    EXPECT_EQ(next->status, "OFF");
}

TEST_F(PresetModel, TheAccountServiceNumbersTheDeviceTypesFromOne) {
    const QStringList types{"", "PRE_AMP", "POWER_AMP", "CABINET", "PEDAL", "MODULATION", "DELAY", "REVERB"};
    // The position in the list is the number itself, with 0 for no type. A number past the last
    // type also gives an empty one.
    for (int number = 0; number < types.size(); ++number) {
        EXPECT_EQ(Device::convertServerDeviceType(number), types[number]);
        EXPECT_EQ(Device::convertDeviceTypeToServerEnum(types[number]), number);
    }
    EXPECT_EQ(Device::convertServerDeviceType(8), "");
}

TEST_F(PresetModel, APresetIsDirtyWhileItDiffersFromItsSavedCopy) {
    struct Edit {
        const char* what;
        bool dirties;
        std::function<void(Patch&)> make;
    };
    // A null artist differs from an empty one, and a change of 0.1 on a dial is enough. The
    // cabinet counts by its power and not by its dials, and a preset that lacks a device is not
    // reported as dirty at all.
    const Edit edits[] = {
        {"name", true, [](Patch& p) { p.setName("Dirty"); }},
        {"slot", true, [](Patch& p) { p.setNumber(4); }},
        {"unset artist to empty", true, [](Patch& p) { p.setArtist(""); }},
        {"track", true, [](Patch& p) { p.setTrack("Song"); }},
        {"description", true, [](Patch& p) { p.setDescription("Warm"); }},
        {"cabinet off", true, [](Patch& p) { p.cabinet()->togglePower(); }},
        {"model", true, [](Patch& p) { p.pedal()->id = 2; }},
        {"value", true, [](Patch& p) { firstOf(p.reverb()).setPatchParamValue(5.1); }},
        {"cabinet's value", false, [](Patch& p) { firstOf(p.cabinet()).setPatchParamValue(1); }},
        {"phone", false, [](Patch& p) { p.setModifiedUsing("Tablet"); }},
        {"no longer valid", false, [](Patch& p) { p.setDevice(PRE_AMP_STAGE, nullptr); }},
    };
    for (const Edit& edit : edits) {
        // A fresh preset for each row keeps one edit from hiding the result of the next.
        const PatchPtr patch = savedPreset();
        edit.make(*patch);
        EXPECT_EQ(patch->isDirty(), edit.dirties) << edit.what;
        patch->ResetSavedDataFromCurrent();
        EXPECT_FALSE(patch->isDirty()) << edit.what;
    }
}

TEST_F(PresetModel, APresetAnnouncesChangesUnlessSilencedButAlwaysAReset) {
    const PatchPtr patch = savedPreset();
    QStringList events;
    // Recording the name at the time of the event shows that the change has already been made when
    // listeners are told.
    patch->addEventListener(PATCH_PROPERTY_CHANGE_EVENT, this, [&] { events << patch->name(); });
    patch->addEventListener(PATCH_VALUES_RESET_EVENT, this, [&] { events << "reset"; });

    patch->setName("Dirty");
    patch->setName("Clean");
    patch->setName("Clean");
    // Three calls leave the name at Clean, but two announcements are expected for them. The preset
    // is also clean again, because dirtiness is a comparison with the saved copy and not a flag
    // set by edits.
    patch->setDevice(DELAY_STAGE, patch->delay());
    EXPECT_FALSE(patch->isDirty());
    patch->preventPropertyChangeFiring = true;
    patch->setName("Quiet");
    // The reset is announced although property changes are still silenced.
    patch->ResetSavedDataFromCurrent();
    EXPECT_THAT(events, ElementsAre("Dirty", "Clean", "Clean", "reset"));
}

TEST_F(PresetModel, ACopyHasItsOwnDevicesAndRowsButSharesTheRetainedValues) {
    const PatchPtr original = root.patch = savedPreset();
    // The copy keeps the id but not the saved state, so it is dirty from the start.
    const PatchPtr copy = original->clone();
    EXPECT_EQ(copy->id, 3);
    EXPECT_TRUE(copy->isDirty());
    EXPECT_EQ(firstOf(copy->delay()).patchParamId, 0);

    firstOf(copy->delay()).setPatchParamValue(8);
    EXPECT_FALSE(original->isDirty());
    // The 8 was reported while the original was active. Finding it through the copy proves that
    // both use the same store.
    root.patch = copy;
    EXPECT_EQ(retained(dial("Level")), 8);
}

TEST_F(PresetModel, TheActivePresetRetainsTheLastValueOfEachKindAndRangeOfEffectDial) {
    root.patch = savedPreset();
    // Building a device is enough to report its values, so the order matters: the second device's
    // Mix of 6 replaces the 3, while the Mix with range 100 keeps its own entry.
    const DevicePtr first = deviceWith({dial("Mix"), dial("Mix", 100), selector("Wave")}, 3);
    deviceWith({dial("Mix"), dial("Gain", 10, "PRE_AMP"), dial("Tone", 10, "")}, 6);
    EXPECT_EQ(retained(dial("Mix")), 6);
    EXPECT_EQ(retained(dial("Mix", 100)), 3);
    // A value is not found under another device type or control type. Selectors, pre-amp dials and
    // dials without a device type are not retained in the first place.
    for (const auto& none : {dial("Mix", 10, "REVERB"), selector("Mix"), dial("Wave"),
                             dial("Gain", 10, "PRE_AMP"), dial("Tone", 10, "")})
        EXPECT_EQ(retained(none), std::nullopt);

    firstOf(first).setPatchParamValue(3);
    EXPECT_EQ(retained(dial("Mix")), 6) << "an unchanged value is not reported";
    // Setting the saved value does report, even when it equals the one already there.
    firstOf(first).setSavedPatchParamValue(3);
    EXPECT_EQ(retained(dial("Mix")), 3);
    root.patch->blockSavedParamValueUpdates = true;
    firstOf(first).setPatchParamValue(9);
    EXPECT_EQ(retained(dial("Mix")), 3);
}

} // namespace
} // namespace tessary::test
