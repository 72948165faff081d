#include "tests/support/Eventually.h"
#include "tests/support/HubTest.h"
#include "tests/support/JackServer.h"

namespace tessary::test {
namespace {

// The app as `--amp hardware` runs it, with the simulated amp behind real MIDI ports.
class HardwareAmp : public HubTest {
protected:
    HardwareAmp() { hub = std::make_unique<Hub>(screen, hardwareLink); }
    ~HardwareAmp() override { hub.reset(); }

    // Lets the app's time run while the ports take theirs.
    bool comesTrue(const std::function<bool()>& condition) {
        return eventually([&] {
            clock.advance(20ms);
            return condition();
        });
    }

    JackServer server;
    std::optional<JackCable> cable{std::in_place, amp, "ZARN Studio"};
    AmpRig hardware{runtime, HostKind::Android, {AmpChoice::Kind::Hardware}};
    VarnokANE hardwareLink;
};

TEST_F(HardwareAmp, TheAppConnectsReadsStoresAndNoticesTheAmpLeavingAndReturning) {
    // The names are read after the presets.
    ASSERT_TRUE(comesTrue(
        [&] { return hub->isConnectedToAmp() && hub->zarnPatches()[5]->name().startsWith("Glassy"); }));
    EXPECT_EQ(hub->activePatch()->name().trimmed(), "Amber Chime");
    EXPECT_EQ(hub->connectedAmp()->name, "ZARN Studio");
    EXPECT_EQ(hub->connectedAmp()->connectionType, "USB");

    amp.send({0xB0, 118, 0});
    ASSERT_TRUE(comesTrue([&] { return hub->activePatch()->isDirty(); }));
    hub->savePatch({.editedPatch = hub->activePatch(), .title = "By Cable", .ampSlot = 42}, {});
    ASSERT_TRUE(comesTrue([&] { return amp.slot(42).name() == "By Cable"; }));
    EXPECT_EQ(amp.slot(42).control(118), 0);
    EXPECT_EQ(amp.slot(42).delayTime(), amp.slot(0).delayTime());

    cable.reset();
    ASSERT_TRUE(comesTrue([&] { return !hub->isConnectedToAmp(); }));
    EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY);

    cable.emplace(amp, "ZARN Studio");
    EXPECT_TRUE(comesTrue([&] { return hub->patchMode() == PatchMode::ZARN; }));
}

} // namespace
} // namespace tessary::test
