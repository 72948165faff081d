/*
 * Checks the translation between the amp's SysEx bytes and the app's objects. It covers the
 * requests, the sorting of replies by type, a whole preset dump read into a Patch and written
 * back, and the versions in device replies. The preset tests share one dump layout for both
 * directions: reading takes it with a reply's address and command, writing must reproduce it with
 * those of a request.
 */
#include "core/util/MidiUtil.h"

#include "core/objects/Catalogue.h"
#include "core/objects/DeviceInfo.h"
#include "tests/support/Hex.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

using namespace MidiUtil;

TEST(SysEx, RequestsAddressAnyAmp) {
    EXPECT_EQ(BuildSysExForForceReset(), hex("F0 00 21 15 7F 7F 7F 01 F7"));
    EXPECT_EQ(BuildSysExForForceBootloader(), hex("F0 00 21 15 7F 7F 7F 02 F7"));
    EXPECT_EQ(BuildSysExForGetDeviceInfo(), hex("F0 00 21 15 7F 7F 7F 10 F7"));
    EXPECT_EQ(BuildSysExForGetBluetoothVer(), hex("F0 00 21 15 7F 7F 7F 62 01 04 F7"));
    EXPECT_EQ(BuildSysExForGetPatch(42), hex("F0 00 21 15 7F 7F 7F 72 01 2A F7"));
    EXPECT_EQ(BuildSysExForGetActivePatch(), hex("F0 00 21 15 7F 7F 7F 73 01 00 F7"));
    // The slot goes out as a single data byte, here 97 = 61 hex.
    EXPECT_EQ(BuildSysExForGet3PatchNames(97), hex("F0 00 21 15 7F 7F 7F 72 08 61 F7"));
}

TEST(SysEx, RepliesAreToldApartByTheirOpening) {
    // Eight bytes are invalid, while nine are sorted even without a closing F7, so a type says
    // nothing about whether the message is whole. The same sub-command can also depend on the
    // command before it: 08 is known after 72 but not after 73.
    const std::pair<const char*, const char*> cases[]{
        {"", "invalid"},
        {"F0 00 21 15 01 02 03 11", "invalid"},
        {"F1 00 21 15 01 02 03 11 F7", "invalid"},
        {"F0 21 15 01 02 03 11 00 F7", "notKestrane"},
        {"F0 00 21 15 01 02 03 11 F7", "getDeviceInfoReply"},
        {"F0 00 21 15 01 02 03 62 03 04 F7", "getDeviceBluetoothVerReply"},
        {"F0 00 21 15 01 02 03 62 03", "unrecognised"},
        {"F0 00 21 15 01 02 03 72 03", "getPatchReply"},
        {"F0 00 21 15 01 02 03 73 03", "getPatchReply"},
        {"F0 00 21 15 01 02 03 72 04", "setPatchReplyOK"},
        {"F0 00 21 15 01 02 03 73 05", "setPatchReplyError"},
        {"F0 00 21 15 01 02 03 72 06", "get9PatchNamesReply"},
        {"F0 00 21 15 01 02 03 72 07", "getPatchNameReply"},
        {"F0 00 21 15 01 02 03 72 08", "get3PatchNamesReply"},
        {"F0 00 21 15 01 02 03 73 08", "unrecognised"},
        {"F0 00 21 15 01 02 03 21 01", "firmwareUpdateReplyReady"},
        {"F0 00 21 15 01 02 03 21 02", "unrecognised"},
        {"F0 00 21 15 01 02 03 26 F7", "firmwareDataReply"},
    };
    for (const auto& [message, type] : cases)
        EXPECT_EQ(sysExTypes.Text(getSysExType(hex(message))), type) << message;
}

class PatchDump : public testing::Test {
protected:
    // Every value and model differs from its neighbours, so that no two bytes can change places unseen.
    static Bytes dump(const QByteArray& addressAndCommand) {
        // The message is 75 bytes long. The command sits at offsets 7 and 8, the slot at 9, the
        // name with its closing zero at 10 to 28, the pedal's switch at 34 and the reverb's model
        // at 57; tests below change bytes by these offsets, so moving a field means changing them
        // too.
        return hex("F0 00 21 15" + addressAndCommand +
                   "05 43 6C 65 61 6E 20 20 20 20 20 20 20 20 20 20 20 20 20 00" // slot 5, "Clean"
                   "0A 0B 0C 0D 0E"       // gain, bass, middle, treble, volume
                   "01 01 14 15 16 17"    // pedal
                   "01 02 0F"             // pre-amp, gate
                   "00 03 1E 1F 20 21"    // modulation
                   "01 04 07 68 28 29 2A" // delay
                   "00 05 32 33 34 35"    // reverb
                   "01 06 00 07 3C 3D"    // power amp, cabinet, presence, resonance
                   "03 04 01 02 03 04 F7");
    }

    // Eight models of each type. A dial shows twice its MIDI value, and the time its own.
    static Catalogue makeCatalogue() {
        // The pre-amp's names stand in a different order from the dump, where volume follows
        // treble and the gate comes last. A reader that filled the dials by position instead of by
        // name would therefore be caught.
        const PerStage<QString> controls{"Gain Bass Volume Middle Gate Treble",
                                         "P1 P2",
                                         "",
                                         "P1 P2 P3 P4",
                                         "P1 P2 P3 P4",
                                         "Time P2 P3 P4",
                                         "P1 P2 P3 P4"};
        std::vector<DevicePtr> devices;
        for (const Stage& stage : stages) {
            // Models count from 1 here but from 0 in the dump, so model byte 02 means deviceIndex
            // 3, and 8 is the first byte without a model.
            for (int index = 1; index <= 8; ++index) {
                Device model{
                    .id = 1 + static_cast<int>(devices.size()), .type = stage.type, .deviceIndex = index};
                for (const QString& name : controls[stage.index].split(' ', Qt::SkipEmptyParts)) {
                    const bool isTime = name == "Time";
                    model.DeviceParameters.push_back(std::make_shared<Parameter>(
                        ParameterDefinition{
                            .name = name, .max = isTime ? 2000 : 254, .ctrlMax = isTime ? 2000 : 127},
                        0));
                }
                devices.push_back(std::make_shared<Device>(model));
            }
        }
        return Catalogue(devices);
    }

    static QString describe(const Device& device) {
        // A model without a status leaves a leading space in the text.
        QStringList words{device.status, QString::number(device.deviceIndex)};
        for (const ParameterPtr& parameter : device.DeviceParameters)
            words << parameter->formattedPatchParamValue();
        return words.join(' ');
    }

    const Catalogue catalogue = makeCatalogue();
    const Bytes reply = dump("01 02 03 72 03");
};

TEST_F(PatchDump, IsReadIntoACleanPresetWithDevicesOfItsOwn) {
    const PatchPtr patch = CreatePatchFromSysEx(reply, catalogue);

    EXPECT_EQ(patch->number(), 5);
    // The padding stays in the name: 5 letters and 13 spaces fill the 18 places before the zero.
    EXPECT_EQ(patch->name(), "Clean             ");
    EXPECT_EQ(patch->familyId, 1);
    EXPECT_EQ(describe(*patch->preAmp()), "ON 3 20 22 28 24 30 26");
    EXPECT_EQ(describe(*patch->powerAmp()), "ON 7 120 122");
    EXPECT_EQ(describe(*patch->cabinet()), "OFF 8");
    EXPECT_EQ(describe(*patch->pedal()), "ON 2 40 42 44 46");
    // The dump's bytes 1E 1F 20 21 belong to P2, P3, P1 and P4 in that order, so P1 shows 2 * 32 =
    // 64.
    EXPECT_EQ(describe(*patch->modulation()), "OFF 4 64 60 62 66");
    // The time takes two 7-bit bytes, high one first: 07 68 is 7 * 128 + 104 = 1000.
    EXPECT_EQ(describe(*patch->delay()), "ON 5 1000 80 82 84");
    EXPECT_EQ(describe(*patch->reverb()), "OFF 6 100 102 104 106");
    EXPECT_FALSE(patch->isDirty());
    // This is the catalogue's own copy of the pedal just read, counted from 0 in this call. Its
    // dials are still at 0 and it has no status, so the preset did not write into the shared
    // model.
    EXPECT_EQ(describe(*catalogue.modelAt(PEDAL_STAGE, 1)), " 2 0 0 0 0");
}

TEST_F(PatchDump, IsWrittenAsItWasRead) {
    const PatchPtr patch = CreatePatchFromSysEx(reply, catalogue);
    // The name loses its padding here, and writing has to put it back for the bytes to match.
    patch->setName("Clean");

    EXPECT_EQ(BuildSysExForPatchSet(*patch), dump("7F 7F 7F 72 02"));
    EXPECT_EQ(BuildSysExForActivePatchSet(*patch), dump("7F 7F 7F 73 02"));
}

TEST_F(PatchDump, ANameIsCutToFitAndCannotBreakTheFrame) {
    const PatchPtr patch = CreatePatchFromSysEx(reply, catalogue);
    // In Latin-1 the ÷ would be F7, the byte that ends a SysEx message, and the low byte of Ł is
    // 41, a plain A. Characters outside ASCII become question marks instead.
    patch->setName(QString::fromUtf8("Caf\u00E9 \u00F7 \u0141 and then some more"));

    const Bytes written = BuildSysExForPatchSet(*patch);
    // The explicit length of 19 keeps the closing zero in the comparison; without it the string
    // would end before that byte.
    EXPECT_EQ(std::string(written.begin() + 10, written.begin() + 29),
              std::string("Caf? ? ? and then \0", 19));
}

TEST_F(PatchDump, AnythingButASoundReplyGivesAPresetThatIsNotValid) {
    const auto with = [&](std::size_t offset, std::uint8_t value) {
        Bytes changed = reply;
        changed.at(offset) = value;
        return changed;
    };
    const auto ofLength = [&](std::size_t length) {
        Bytes changed = reply;
        changed.resize(length);
        return changed;
    };
    // In turn: an empty message, one byte short, one byte long, a wrong maker's id, command 74
    // instead of 72 or 73, a set request instead of a reply, and a reverb model past the eighth.
    // The result is still an object that can be asked isValid(), not a null pointer.
    for (const Bytes& bad :
         {ofLength(0), ofLength(74), ofLength(76), with(2, 0), with(7, 116), with(8, 2), with(57, 8)})
        EXPECT_FALSE(CreatePatchFromSysEx(bad, catalogue)->isValid());

    // A switch byte of 127 does not count as on, unlike the 01 in the dump.
    EXPECT_FALSE(CreatePatchFromSysEx(with(34, 127), catalogue)->pedal()->isPoweredOn());
}

using AmpVersions = PlatformTest;

TEST_F(AmpVersions, ComeFromTheFirstProcessorOfEachType) {
    DeviceInfo info;
    // After the ten-byte serial number and four more bytes comes a count, 03, and then five bytes
    // for each processor: its type first, its version in the last two. Type 21 gives the DSP
    // version 2.7. Type 01 occurs twice, and the first, 01 0A, wins with 1.10 over 9.9.
    info.LoadFromByteArray(hex("F0 00 21 15 01 02 03 11 00  5A 53 34 32 00 00 00 00 00 00  01 00 02 01  03"
                               "21 01 00 02 07  01 01 00 01 0A  01 01 00 09 09  04 F7"));

    EXPECT_EQ(info.SerialNumber, "ZS42");
    EXPECT_EQ(info.BootloaderVerMaj, 2);
    EXPECT_EQ(info.FirmwareVersionString(), "1.10");
    EXPECT_EQ(info.DspVersionString(), "2.7");
    EXPECT_EQ(info.NumberOfAdditionalDevices, 4);
}

TEST_F(AmpVersions, TheBluetoothVersionIsPickedOutOfItsText) {
    // Letters before the number and a third part after it are dropped, and a missing major part
    // reads as 0. Without a point there is no version, so 12 gives 0.0.
    const std::pair<QByteArray, const char*> cases[]{{"V1.23   ", "1.23"}, {"1.2", "1.2"},
                                                     {"2.10.5 ", "2.10"},  {"BT 3.1 ", "3.1"},
                                                     {".5", "0.5"},        {"12", "0.0"}};
    for (const auto& [text, version] : cases) {
        DeviceInfo info;
        // Zeros fill the text up to ten bytes, the length the parser needs before it looks for a
        // version.
        info.ParseBluetoothVerFromByteArray(
            hex("F0 00 21 15 01 02 03 62 03 04" + text.leftJustified(10, 0).toHex()));
        EXPECT_EQ(info.BluetoothVersionString(), version) << text.data();
    }
}

TEST_F(AmpVersions, OnlyAReplyTooShortForItsTextIsReported) {
    DeviceInfo info;
    // The count promises 127 processors but one byte follows. The list still gets 127 entries and
    // the version stays 0.0, without an alert, because the serial number is complete.
    info.LoadFromByteArray(
        hex("F0 00 21 15 01 02 03 11 00  41 41 41 41 41 41 41 41 41 41  01 00 02 01  7F 01"));
    EXPECT_EQ(info.Submodules.size(), 127U);
    EXPECT_EQ(info.FirmwareVersionString(), "0.0");
    EXPECT_THAT(alerts.texts(), IsEmpty());

    info.LoadFromByteArray(hex("F0 00 21 15 01 02 03 11 00 41 F7"));
    // The text is cut off after 1.2, so even a readable version is reported as an error when the
    // ten bytes are not there.
    info.ParseBluetoothVerFromByteArray(hex("F0 00 21 15 01 02 03 62 03 04 31 2E 32 F7"));
    EXPECT_THAT(alerts.texts(),
                ElementsAre("Error: Error loading Device Info.", "Error: Error loading Bluetooth Ver."));
}

} // namespace
} // namespace tessary::test
