/*
 * Checks how the choice of an amp is parsed and what the rig built from it offers the app. A
 * parsed choice and a host kind make an AmpRig, whose extension link then answers calls such as a
 * scan or a list of audio outputs.
 */
#include "desktop/AmpRig.h"

#include "tests/support/JackServer.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

TEST(AmpChoice, TakesOnlyAWholeSocketAddress) {
    // The host must not be empty and the port must be a whole number from 1 to 65535.
    for (const char* bad :
         {"", "usb", "tcp:", "tcp:host", "tcp::80", "tcp:host:0", "tcp:host:65536", "tcp:host:8x"})
        EXPECT_FALSE(AmpChoice::parse(bad)) << bad;

    const auto address = [](const char* text) {
        const AmpChoice choice = AmpChoice::parse(text).value();
        return choice.host + ' ' + QString::number(choice.port);
    };
    EXPECT_EQ(address("tcp:amp.local:65535"), "amp.local 65535");
    // Brackets keep the colons of an IPv6 address apart from the one before the port, and are not
    // part of the host.
    EXPECT_EQ(address("tcp:[::1]:5004"), "::1 5004");
}

using AmpRigTest = PlatformTest;

TEST_F(AmpRigTest, AnIPhonePlaysThroughTheAmpThatWasChosen) {
    const auto outputs = [this](const char* choice) {
        // Each choice gets a rig of its own, which lives until the answer has been read. The link
        // is looked up in runtime by its name.
        const AmpRig rig(runtime, HostKind::IOS, AmpChoice::parse(choice).value());
        ExtensionContext* link = runtime.extensionContext("net.orrindale.VarnokANE");
        return std::get<QString>(link->call("getAudioOutNames", {QString("ZARN")}));
    };
    EXPECT_EQ(outputs("simulated"), "ZARN Stage 50");
    EXPECT_EQ(outputs("tcp:localhost:5004"), "ZARN");
    EXPECT_EQ(outputs("none"), "");
}

TEST_F(AmpRigTest, WithoutHardwareScansStillAnswerAndEachLackIsToldOnce) {
    isolateMidi();
    // Capturing starts before the rig is built, so messages from its construction count as well as
    // those from the scans.
    testing::internal::CaptureStderr();
    AmpRig rig(runtime, HostKind::IOS, {AmpChoice::Kind::Hardware});
    QStringList codes;
    rig.link().addEventListener(ExtensionContext::STATUS, this,
                                [&](const StatusEvent& event) { codes << event.code; });
    // Two scans must give two answers, though what is lacking is reported once.
    for (int scan = 0; scan < 2; ++scan) {
        rig.link().call("scanForAmps", {QString()});
        clock.settle();
    }
    EXPECT_THAT(codes, ElementsAre("[AmpsFound]0", "[AmpsFound]0"));
    EXPECT_EQ(std::get<int>(rig.link().call("getBluetoothStatus")), 5);
    EXPECT_THAT(rig.audioRoutes().pairedDevices(), IsEmpty());
    // The pattern has to match the whole output, so a repeated line would fail the test.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("No USB amp can be found: [^\n]*no JACK server is running\n"
                                      "No Bluetooth amp can be found: there is no Bluetooth adapter\n"));
}

} // namespace
} // namespace tessary::test
