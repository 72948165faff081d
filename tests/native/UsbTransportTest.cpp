#include "native/amplink/usb/UsbTransport.h"

#include "native/amplink/usb/MidiPorts.h"
#include "tests/native/LinkTest.h"
#include "tests/support/Eventually.h"
#include "tests/support/JackServer.h"

#include <dlfcn.h>
#include <jack/jack.h>

#include <mutex>
#include <set>

namespace tessary::test {
namespace {

// While a JACK 2 client is active, a thread of its library goes over the client's ports with nothing to guard
// them, so a port that comes or goes meanwhile can crash the app. Every call that adds or removes a port, or
// starts or stops a client, passes through here on its way to JACK.
struct JackWatch {
    std::mutex mutex;
    std::set<jack_client_t*> running;
    QStringList faults;

    static JackWatch& instance() {
        static JackWatch watch;
        return watch;
    }

    void check(jack_client_t* client, const QString& change) {
        const std::lock_guard lock(mutex);
        if (running.contains(client))
            faults << change;
    }
    void setRunning(jack_client_t* client, bool isRunning) {
        const std::lock_guard lock(mutex);
        if (isRunning)
            running.insert(client);
        else
            running.erase(client);
    }
};

QStringList portsChangedUnderARunningClient() {
    const std::lock_guard lock(JackWatch::instance().mutex);
    return JackWatch::instance().faults;
}

template <typename Function>
Function* inJack(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace tessary::test

extern "C" {

int jack_activate(jack_client_t* client) {
    static auto* const activate = tessary::test::inJack<int(jack_client_t*)>("jack_activate");
    const int error = activate(client);
    if (error == 0)
        tessary::test::JackWatch::instance().setRunning(client, true);
    return error;
}

int jack_deactivate(jack_client_t* client) {
    static auto* const deactivate = tessary::test::inJack<int(jack_client_t*)>("jack_deactivate");
    tessary::test::JackWatch::instance().setRunning(client, false);
    return deactivate(client);
}

int jack_client_close(jack_client_t* client) {
    static auto* const close = tessary::test::inJack<int(jack_client_t*)>("jack_client_close");
    tessary::test::JackWatch::instance().setRunning(client, false);
    return close(client);
}

jack_port_t* jack_port_register(jack_client_t* client, const char* name, const char* type,
                                unsigned long flags, unsigned long bufferSize) {
    static auto* const add = tessary::test::inJack<jack_port_t*(
        jack_client_t*, const char*, const char*, unsigned long, unsigned long)>("jack_port_register");
    tessary::test::JackWatch::instance().check(client, QString("added ") + name);
    return add(client, name, type, flags, bufferSize);
}

int jack_port_unregister(jack_client_t* client, jack_port_t* port) {
    static auto* const remove =
        tessary::test::inJack<int(jack_client_t*, jack_port_t*)>("jack_port_unregister");
    tessary::test::JackWatch::instance().check(client, QString("removed ") + jack_port_short_name(port));
    return remove(client, port);
}

} // extern "C"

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

TEST_F(UsbAmp, NeverAddsOrRemovesAPortWhileItsClientRuns) {
    call("disconnectFromAmp");
    call("connectToAmp", "ZARN Studio");
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]", "[AmpConnected]"));
    send(hex("F0 00 21 15 7F 7F 7F 02 F7"));
    ASSERT_TRUE(eventually([&] { return !amp.isOn(); }));
    clock.advance(500ms);
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]"));
    EXPECT_THAT(portsChangedUnderARunningClient(), IsEmpty());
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
