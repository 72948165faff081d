/*
 * Puts the simulated amp behind a TCP socket on this machine and runs the app against it on both
 * phones. TcpCable joins the two: bytes from the app are put together into messages for the amp,
 * and the amp's messages are written to the socket as they come. The test follows one preset
 * through knob turns and a store, and checks that the raw values survive although the app shows
 * them rounded.
 */
#include "native/amplink/MidiAssembler.h"
#include "tests/support/Eventually.h"
#include "tests/support/HubTest.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tessary::test {
namespace {

// The controller that the app shows as REVERB Decay.
constexpr int DECAY = 110;

// The simulated amp behind a socket on this machine, as `--amp tcp:` reaches an amp.
class TcpCable : public Owner {
public:
    explicit TcpCable(SimulatedAmp& amp) : _amp(amp) {
        // Without a port number the system picks a free one, which port() then tells the rig.
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] { plugIn(); });
    }

    quint16 port() const { return _server.serverPort(); }

private:
    void plugIn() {
        // A new connection takes the place of the one before, whose socket is deleted.
        _socket.reset(_server.nextPendingConnection());
        QObject::connect(_socket.get(), &QTcpSocket::readyRead, [this] { hear(); });
        _amp.accept({this,
                     [this](const Bytes& message) {
                         _socket->write(reinterpret_cast<const char*>(message.data()), std::ssize(message));
                     }},
                    {this, [this] { _socket->disconnectFromHost(); }});
    }

    void hear() {
        // TCP keeps no message boundaries: one read may hold part of a message or several. The
        // assembler is a member so that it can carry a beginning over to the next read.
        const QByteArray bytes = _socket->readAll();
        const ByteSpan heard(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        for (const Bytes& message : _assembler.add(heard))
            _amp.receive(message, false);
    }

    SimulatedAmp& _amp;
    QTcpServer _server;
    std::unique_ptr<QTcpSocket> _socket;
    MidiAssembler _assembler;
};

// The app as `--amp tcp:127.0.0.1:PORT` runs it.
class TcpAmp : public OnBothPhones {
protected:
    TcpAmp() { hub = std::make_unique<Hub>(screen, tcpLink); }
    ~TcpAmp() override { hub.reset(); }

    // Lets the app's time run while the socket takes its own.
    bool comesTrue(const std::function<bool()>& condition) {
        return eventually([&] {
            clock.advance(20ms);
            return condition();
        });
    }

    bool ampHasStored() {
        return std::ranges::any_of(amp.received(), [](const Bytes& message) {
            // The length is checked first, so that bytes 7 and 8 exist when they are read.
            return message.size() == 75 && message[7] == 0x72 && message[8] == 0x02;
        });
    }

    // Has to come before the rig, which asks it for the port.
    TcpCable cable{amp};
    AmpRig tcp{runtime, GetParam(), {AmpChoice::Kind::Tcp, "127.0.0.1", cable.port()}};
    VarnokANE tcpLink;
};
INSTANTIATE_ON_BOTH_PHONES(TcpAmp);

// 0x28 and 0x27 show the same treble, 0x15 and 0x16 the same decay.
TEST_P(TcpAmp, AKnobTurnedBackLeavesThePresetCleanAndItGoesBackAsTheAmpLastSentIt) {
    amp.slot(0).setControl(73, 0x28);
    amp.slot(0).setControl(DECAY, 0x15);
    // The amp plays a copy of the slot, so the copy has to be renewed after the slot was changed.
    amp.activePreset() = amp.slot(0);
    SimulatedPreset expected = amp.slot(0);
    // Only the decay may differ afterwards. Treble has to stay 0x28: a store worked out from the
    // value shown could just as well give 0x27.
    expected.setControl(DECAY, 0x16);
    // The names are read last.
    ASSERT_TRUE(comesTrue([&] {
        return std::ranges::none_of(hub->zarnPatches(),
                                    [](const PatchPtr& patch) { return patch->name() == "Tap to Sync"; });
    }));

    amp.send({0xB0, DECAY, 0x2A});
    amp.send({0xB0, DECAY, 0x16});
    ASSERT_TRUE(comesTrue([&] { return screen.redrawn.size() == 2; }));
    // The 127 steps are shown as 0 to 10: 0x2A is 42, and 42 / 127 * 10 is 3.3. For 0x16 it is
    // 1.73 and for the stored 0x15 it is 1.65, both shown as 1.7, which is why the preset counts
    // as unedited.
    EXPECT_THAT(screen.redrawn, ElementsAre("REVERB Decay 3.3", "REVERB Decay 1.7"));
    EXPECT_FALSE(hub->activePatch()->isDirty());

    hub->savePatch({.editedPatch = hub->activePatch(), .title = "Amber Chime", .ampSlot = 0}, {});
    ASSERT_TRUE(comesTrue([&] { return ampHasStored(); }));
    EXPECT_EQ(amp.slot(0), expected);
}

} // namespace
} // namespace tessary::test
