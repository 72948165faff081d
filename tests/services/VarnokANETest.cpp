/*
 * Checks what the wrapper makes of native answers, errors and events, on Android and on iOS. The
 * fixture registers one scripted link under the extension's id, and the wrappers that the tests
 * create reach the answers put on it. An answer must therefore be scripted before the call that
 * needs it, and a test for iOS switches host first.
 */
#include "services/amplink/VarnokANE.h"

#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

// A native side that has only the functions that a test gives it; any other call throws.
struct ScriptedLink : ExtensionContext {
    void answers(const std::string& function, const NativeValue& value) {
        define(function, [value](NativeArguments&) { return value; });
    }

    using ExtensionContext::dispatchStatusEventAsync;
};

class AmpLinkWrapper : public PlatformTest {
protected:
    AmpLinkWrapper() { runtime.registerExtension(VarnokANE::EXTENSION_ID, link); }

    static QStringList ampList() {
        QStringList amps;
        for (const Amp& amp : VarnokANE().getAmpList())
            amps << amp.name + '|' + amp.uid.value_or("none") + '|' + amp.connectionType;
        return amps;
    }

    ScriptedLink link;
};

TEST_F(AmpLinkWrapper, AndroidListsItsAmpsAsText) {
    link.answers("getAmpListString", QString("ZARN 50~00:11~BTLE~more^Cable~~USB^Bare^"));
    // A ^ ends a record and a ~ parts its fields, of which the fourth is dropped. An empty uid
    // stays empty but an absent one has no value, so Bare prints none. The empty text after the
    // last ^ still counts as an amp.
    EXPECT_THAT(ampList(), ElementsAre("ZARN 50|00:11|BTLE", "Cable||USB", "Bare|none|", "|none|"));
}

TEST_F(AmpLinkWrapper, IOSListsThemAsRecords) {
    becomeHost(HostKind::IOS);
    link.answers("getAmpList",
                 std::vector<NativeRecord>{
                     {"net.orrindale.Amp", {{"name", "ZARN 50"}, {"uid", "7"}, {"connectionType", "BTLE"}}},
                     {"net.orrindale.Amp", {{"name", "Plain"}}},
                     {"net.orrindale.Amp", {{"name", "Withdrawn"}, {"uid", {}}}}});
    // A record without the uid property gets an empty uid, while one whose uid is null has none.
    EXPECT_THAT(ampList(), ElementsAre("ZARN 50|7|BTLE", "Plain||", "Withdrawn|none|"));
}

TEST_F(AmpLinkWrapper, ANativeErrorEmptiesAnAnswerButFailsACommand) {
    becomeHost(HostKind::IOS);
    VarnokANE ane;
    EXPECT_THAT(ane.getAmpList(), IsEmpty());
    EXPECT_THAT(ane.getSysExPayload(), IsEmpty());
    EXPECT_EQ(ane.getAudioOutNames("ZARN"), "");
    EXPECT_ANY_THROW(ane.scanForAmps());
}

TEST_F(AmpLinkWrapper, OnlyIOSIsAskedAboutBluetoothAndOnlyAndroidAboutThePhone) {
    EXPECT_EQ(VarnokANE().getBluetoothStatus(), BluetoothStatus::UNSUPPORTED);

    becomeHost(HostKind::IOS);
    EXPECT_EQ(VarnokANE().getDeviceInfo(), "getDeviceInfo: Not Supported on this platform.");
    link.answers("getBluetoothStatus", 3);
    EXPECT_EQ(VarnokANE().getBluetoothStatus(), BluetoothStatus::UNAUTHORISED);
    // A number outside the known statuses falls back to UNSUPPORTED.
    link.answers("getBluetoothStatus", 7);
    EXPECT_EQ(VarnokANE().getBluetoothStatus(), BluetoothStatus::UNSUPPORTED);
}

TEST_F(AmpLinkWrapper, DiagnosticsAreNotPassedOn) {
    VarnokANE ane;
    QStringList heard;
    ane.addEventListener(VarnokANE::STATUS, this, [&](const StatusEvent& event) { heard << event.code; });

    link.dispatchStatusEventAsync("[AmpsFound]1", "VarnokInfo");
    link.dispatchStatusEventAsync("[AmpsFound]2", "VarnokEvent");
    // Events arrive asynchronously, so nothing is heard until the clock settles.
    clock.settle();
    EXPECT_THAT(heard, ElementsAre("[AmpsFound]2"));
}

} // namespace
} // namespace tessary::test
