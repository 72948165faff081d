#include "desktop/AmpRig.h"

#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

TEST(AmpChoice, TakesOnlyAWholeSocketAddress) {
    for (const char* bad :
         {"", "usb", "tcp:", "tcp:host", "tcp::80", "tcp:host:0", "tcp:host:65536", "tcp:host:8x"})
        EXPECT_FALSE(AmpChoice::parse(bad)) << bad;

    const auto address = [](const char* text) {
        const AmpChoice choice = AmpChoice::parse(text).value();
        return choice.host + ' ' + QString::number(choice.port);
    };
    EXPECT_EQ(address("tcp:amp.local:65535"), "amp.local 65535");
    EXPECT_EQ(address("tcp:[::1]:5004"), "::1 5004");
}

using AmpRigTest = PlatformTest;

TEST_F(AmpRigTest, AnIPhonePlaysThroughTheAmpThatWasChosen) {
    const auto outputs = [this](const char* choice) {
        const AmpRig rig(runtime, HostKind::IOS, AmpChoice::parse(choice).value());
        ExtensionContext* link = runtime.extensionContext("net.orrindale.VarnokANE");
        return std::get<QString>(link->call("getAudioOutNames", {QString("ZARN")}));
    };
    EXPECT_EQ(outputs("simulated"), "ZARN Stage 50");
    EXPECT_EQ(outputs("tcp:localhost:5004"), "ZARN");
    EXPECT_EQ(outputs("none"), "");
}

} // namespace
} // namespace tessary::test
