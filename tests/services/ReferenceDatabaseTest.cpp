#include "core/util/MidiUtil.h"
#include "tests/support/DatabaseTest.h"

namespace tessary::test {
namespace {

class ReferenceDatabase : public DatabaseTest {
protected:
    const Catalogue catalogue = readCatalogue();
};

// Every model, state and value of the preset.
QStringList soundOf(const Patch& patch) {
    QStringList sound;
    for (const Stage& stage : stages) {
        sound << patch.device(stage)->name << patch.device(stage)->status;
        for (const ParameterPtr& parameter : patch.device(stage)->DeviceParameters)
            sound << QString::number(parameter->patchParamValue(), 'g', 17);
    }
    return sound;
}

TEST_F(ReferenceDatabase, HasTheAmpsModelsWithTheAmpsControlChanges) {
    const PerStage<std::size_t> modelCounts{14, 4, 8, 6, 5, 4, 4};
    const PerStage<std::vector<int>> midiCodes{{{70, 71, 74, 72, 83, 73},
                                                {118, 119},
                                                {},
                                                {77, 78, 79, 80},
                                                {90, 87, 89, 102},
                                                {31, 105, 106, 107},
                                                {110, 111, 112, 113}}};
    for (const Stage& stage : stages) {
        EXPECT_EQ(catalogue.models(stage).size(), modelCounts[stage.index]);
        for (int number = 1; const auto& model : catalogue.models(stage)) {
            std::vector<int> codes;
            for (const ParameterPtr& parameter : model->DeviceParameters)
                codes.push_back(parameter->midiCode);
            EXPECT_EQ(codes, midiCodes[stage.index]) << model->name.toStdString();
            EXPECT_EQ(model->deviceIndex, number++);
        }
    }
}

TEST_F(ReferenceDatabase, HasRangesThatTheAmpAndTheScreensCanTake) {
    EXPECT_THAT(
        sql("SELECT DISTINCT name, unit, min, max, ctrlMin, ctrlMax FROM parameter WHERE midiCode = 31"),
        ElementsAre("Time|ms|20|2000|20|2000"));
    EXPECT_THAT(
        sql("SELECT DISTINCT ctrlMin, ctrlMax FROM parameter WHERE controlType = 'DIAL' AND midiCode <> 31"),
        ElementsAre("0|127"));
    EXPECT_THAT(sql(R"(SELECT DISTINCT controlIndex, min, ctrlMin, max - ctrlMax, max BETWEEN 2 AND 4
                       FROM parameter WHERE controlType = 'SELECTOR')"),
                ElementsAre("4|1|0|1|1"));
    EXPECT_THAT(sql(R"(SELECT name FROM device WHERE length(name) > 18
                       UNION SELECT name FROM parameter
                       WHERE length(name) > 9 OR defaultValue NOT BETWEEN min AND max
                          OR stepCodes GLOB '*[^,][^,][^,][^,][^,][^,][^,]*')"),
                IsEmpty());
}

TEST_F(ReferenceDatabase, EveryFactoryPresetComesBackFromTheAmpAsItWasSent) {
    const PatchList library = readLibrary();
    ASSERT_EQ(library.size(), 100U);
    for (int slot = 0; const PatchPtr& patch : library) {
        SCOPED_TRACE(patch->name().toStdString());
        Bytes dump = MidiUtil::BuildSysExForPatchSet(*patch);
        dump[8] = 3; // the amp's reply
        const PatchPtr read = MidiUtil::CreatePatchFromSysEx(dump, catalogue);
        ASSERT_TRUE(read->isValid());
        EXPECT_EQ(read->number(), slot++);
        EXPECT_EQ(read->name().trimmed(), patch->name());
        EXPECT_EQ(soundOf(*read), soundOf(*patch));
    }
}

} // namespace
} // namespace tessary::test
