#include "native/amplink/usb/UsbTransport.h"

#include "native/amplink/usb/MidiPorts.h"
#include "tests/native/LinkTest.h"
#include "tests/support/Eventually.h"
#include "tests/support/JackServer.h"

namespace tessary::test {
namespace {

TEST(MidiDevices, NeedPortsBothWaysAndAreNoThroughPorts) {
    const QStringList inputs{"Midi Through:Midi Through Port-0 14:0", "Keys:Keys MIDI 1 20:0",
                             "ZARN:ZARN MIDI 1 24:0", "ZARN:ZARN MIDI 2 24:1", "Tessary Out:amp 129:0"};
    const QStringList outputs{"Midi Through:Midi Through Port-0 14:0", "ZARN:ZARN MIDI 1 24:0",
                              "ZARN:ZARN MIDI 2 24:1", "Synth:Synth In 28:0", "Tessary In:amp 128:0"};
    EXPECT_THAT(midiDevicesAmong(inputs, outputs),
                ElementsAre(MidiDevice{"ZARN", "ZARN:ZARN MIDI 1 24:0", "ZARN:ZARN MIDI 1 24:0"}));
}

class UsbAmp : public LinkTest {
protected:
    UsbAmp() {
        start(Dialect::IOS, {&transport});
        call("scanForAmps");
        EXPECT_THAT(events(), ElementsAre("[AmpsFound]1"));
        call("connectToAmp", "ZARN Studio");
        EXPECT_THAT(events(), ElementsAre("[AmpConnected]"));
    }

    QStringList nextEvents() {
        QStringList codes;
        eventually([&] { return !(codes = events()).isEmpty(); });
        return codes;
    }

    JackServer server;
    UsbTransport transport;
    SimulatedAmp amp{{}};
    JackCable cable{amp, "ZARN Studio"};
};

TEST_F(UsbAmp, ComesBackAsABootLoaderAndTakesABurstOfPages) {
    send(hex("F0 00 21 15 7F 7F 7F 02 F7"));
    ASSERT_TRUE(eventually([&] { return !amp.isOn(); }));
    clock.advance(500ms);
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]"));
    const JackCable bootLoaderCable(amp, "Update Port");
    clock.advance(100ms);
    ASSERT_THAT(events(), ElementsAre("[UsbConnectedBootloader]"));

    // More than ALSA's buffer holds, and all at once.
    send(hex("F0 00 21 15 7F 7F 7F 20 01 01 01 01 00 23 00 F7"));
    EXPECT_THAT(nextEvents(), ElementsAre("[SysEx]"));
    Bytes image;
    for (std::uint8_t page = 0; page < 40; ++page) {
        send(hex("F0 24 70" + ("00" + QByteArray(7, page).toHex()).repeated(16) + "F7"));
        image.insert(image.end(), 112, page);
    }
    EXPECT_THAT(nextEvents(), ElementsAre("[SysEx]"));
    EXPECT_EQ(amp.bootLoader.image(SimulatedBootLoader::MCU), image);
}

TEST_F(UsbAmp, IsLostWithoutHarmWhenTheServerStops) {
    server.stop();
    QStringList codes;
    eventually([&] {
        clock.advance(500ms);
        return !(codes = events()).isEmpty();
    });
    EXPECT_THAT(codes, ElementsAre("[AmpDisconnected]"));
    call("connectToAmp", "ZARN Studio");
    EXPECT_THAT(events(), ElementsAre("[AmpConnectionFailed]"));
}

} // namespace
} // namespace tessary::test
