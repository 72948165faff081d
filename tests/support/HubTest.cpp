/*
 * Drives a real hub from both ends: reports enter as status events on the link, and what the hub
 * sends is read back from the simulated amp's record. The starting methods build on each other and
 * clear what they caused, so that a test sees only its own traffic.
 */
#include "tests/support/HubTest.h"

#include "services/nativeextensions/SongPicker.h"

namespace tessary::test {

// With "72 01 05" the result has eleven bytes: seven in front, the three given and F7.
Bytes sysEx(const QByteArray& commandAndData) {
    return hex("F0 00 21 15 7F 7F 7F " + commandAndData + " F7");
}

HubTest::HubTest(HostKind host) : PlatformTest(host), rig(runtime, host, {AmpChoice::Kind::None}) {
    // Nothing listens there, so an upload fails at once.
    phone.setServiceAddress("http://127.0.0.1:1");
    // The hub only asks it for the paired devices, and only on Android.
    runtime.registerExtension(SongPicker::EXTENSION_ID, songPicker);
}

void HubTest::start() {
    // The old hub is gone and queued work has run before the screen it was given is cleared.
    hub.reset();
    clock.settle();
    screen = {};
    hub = std::make_unique<Hub>(screen, ane);
    // Listening begins before the clock settles, so that events from the hub's queued work are
    // recorded too.
    for (const EventType<>* event :
         {&EVENT_AMPS_SCAN_START, &EVENT_AMPS_SCAN_COMPLETE, &EVENT_AMP_CONNECTED, &EVENT_AMP_DISCONNECTED,
          &EVENT_AMP_CONNECTION_FAILED, &EVENT_FIRMWARE_INSTALLATION_COMPLETE})
        hub->addEventListener(*event, this, [this, event] { events << event->text.data(); });
    clock.settle();
}

void HubTest::startConnected() {
    start();
    clock.advance(10s);
    ASSERT_EQ(hub->patchMode(), PatchMode::ZARN);
    takeSent();
    events.clear();
    screen.redrawn.clear();
}

void HubTest::startConnectedInLibraryMode() {
    startConnected();
    hub->togglePatchMode();
    takeSent();
}

void HubTest::linkReports(const QString& code) {
    rig.link().dispatchEvent(ExtensionContext::STATUS, {code, "VarnokEvent"});
    clock.settle();
}

void HubTest::midiArrives(const Bytes& bytes) {
    // Latin-1 turns each byte into the character of the same value, F0 into U+00F0, and the
    // explicit size keeps a zero byte from ending the text.
    linkReports("[MidiMsg]" + QString::fromLatin1(QByteArrayView(bytes.data(), std::ssize(bytes))));
}

std::vector<Bytes> HubTest::takeSent() {
    // Lets messages still under way reach the amp before its record is copied and cleared.
    clock.settle();
    std::vector<Bytes> sent = amp.received();
    amp.clearReceived();
    return sent;
}

QStringList HubTest::storedLog() {
    hub->saveLogsInMemory();
    clock.settle();
    return sql("SELECT level, message FROM log ORDER BY id");
}

Parameter& HubTest::parameter(const Stage& stage, const QString& name) {
    const std::vector<ParameterPtr>& parameters = hub->activePatch()->device(stage)->DeviceParameters;
    // For an unknown name the index is one past the end, so at() throws.
    return *parameters.at(std::ranges::find(parameters, name, &Parameter::name) - parameters.begin());
}

} // namespace tessary::test
