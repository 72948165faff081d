#include "native/amplink/usb/UsbTransport.h"

#include "native/amplink/usb/MidiPorts.h"
#include "tests/native/LinkTest.h"
#include "tests/native/ProcessCallbackWatch.h"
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

// A preset dump. Each byte after the header has its own value, so that a byte lost or moved shows.
const Bytes DUMP = hex("F0 00 21 15 01 02 00 72 03 05"
                       "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"
                       "202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3F F7");

QString latin1(const char* digits) {
    return QString::fromLatin1(QByteArray::fromHex(digits));
}

class UsbAmp : public LinkTest {
protected:
    explicit UsbAmp(std::size_t piecesOf = 0, std::chrono::milliseconds serverTimeout = 20s)
        : server(serverTimeout), cable(std::in_place, amp, "ZARN Studio", piecesOf) {
        // Each test counts its own.
        takeProcessCallbackCounts();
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

    Bytes fetchSysEx() {
        NativeArguments arguments{Bytes()};
        link->callInPlace("getSysExPayload", arguments);
        return std::get<Bytes>(arguments[0]);
    }

    QStringList eventsUntil(const std::function<bool(const QStringList&)>& enough) {
        QStringList codes;
        eventually([&] {
            codes << events();
            return enough(codes);
        });
        return codes;
    }

    JackServer server;
    UsbTransport transport;
    SimulatedAmp amp{{}};
    std::optional<JackCable> cable;
};

// An amp whose cable carries a dump in pieces of 32 bytes, a period each.
class UsbAmpSendingInPieces : public UsbAmp {
protected:
    UsbAmpSendingInPieces() : UsbAmp(32) {}
};

TEST_F(UsbAmpSendingInPieces, IsHeardAndSpokenToWithoutTheServersThreadAllocatingOrLocking) {
    send(hex("C0 07"));
    send(DUMP);
    ASSERT_TRUE(eventually([&] { return amp.received().size() == 2; }));
    EXPECT_THAT(amp.received(), ElementsAre(hex("C0 07"), DUMP));

    amp.send(hex("B0 46 00"));
    amp.send(DUMP);
    amp.send(hex("C0 03"));
    const QStringList codes = eventsUntil([](const QStringList& codes) { return codes.size() >= 3; });
    EXPECT_THAT(codes,
                ElementsAre("[MidiMsg]" + latin1("B0 46 00"), "[SysEx]", "[MidiMsg]" + latin1("C0 03")));
    EXPECT_EQ(fetchSysEx(), DUMP);

    const ProcessCallbackCounts counts = takeProcessCallbackCounts();
    EXPECT_GT(counts.runs, 0);
    EXPECT_EQ(counts.allocatorCalls, 0);
    EXPECT_EQ(counts.locks, 0);
}

TEST_F(UsbAmp, IsLetGoRatherThanLosingBytesWhenTheAppFallsFarBehind) {
    // 100 kB while the app's thread is busy elsewhere.
    const Bytes message = hex("F0" + QByteArray(998, 0x11).toHex() + "F7");
    for (int count = 0; count < 100; ++count)
        amp.send(message);
    ASSERT_TRUE(cable->waitUntilDelivered());

    // The app holds 64 kB, which is 65 of them whole.
    const QStringList codes =
        eventsUntil([](const QStringList& codes) { return codes.contains("[AmpDisconnected]"); });
    EXPECT_EQ(codes, QStringList(65, "[SysEx]") << "[AmpDisconnected]");
    EXPECT_EQ(fetchSysEx(), message);
}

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

// Once the server has dropped one of the app's clients, JACK 2's library tells it nothing more, and it waits
// out its time-out for each of the others as they are closed.
class UsbAmpOnAnImpatientServer : public UsbAmp {
protected:
    UsbAmpOnAnImpatientServer() : UsbAmp(0, 2s) {}
};

// The server drops a client whose connection breaks, and JACK 1 one that overran a period. Then JACK 2's
// library lets the process keep none of its other clients, the simulated amp's included, so the amp is
// plugged in again.
TEST_F(UsbAmpOnAnImpatientServer, OutlivesTheServerDroppingAnyOfItsClientsAndConnectsAgain) {
    for (const char* client : {INPUT_CLIENT, OUTPUT_CLIENT, "Tessary"}) {
        SCOPED_TRACE(client);
        server.breakConnectionOf(client);
        QStringList codes;
        ASSERT_TRUE(eventually([&] {
            clock.advance(500ms);
            return !(codes = events()).isEmpty();
        }));
        EXPECT_THAT(codes, ElementsAre("[AmpDisconnected]"));
        // The server goes on for a while, as it does before the app's next scan.
        ASSERT_TRUE(cable->waitUntilDelivered());

        cable.emplace(amp, "ZARN Studio");
        call("scanForAmps");
        EXPECT_THAT(events(), ElementsAre("[AmpsFound]1"));
        call("connectToAmp", "ZARN Studio");
        EXPECT_THAT(events(), ElementsAre("[AmpConnected]"));
        amp.clearReceived();
        send(DUMP);
        ASSERT_TRUE(eventually([&] { return !amp.received().empty(); }));
        EXPECT_THAT(amp.received(), ElementsAre(DUMP));
        amp.send(hex("C0 03"));
        EXPECT_THAT(nextEvents(), ElementsAre("[MidiMsg]" + latin1("C0 03")));
    }
}

} // namespace
} // namespace tessary::test
