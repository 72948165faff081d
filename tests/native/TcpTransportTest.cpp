/*
 * Runs the link over a real TCP connection on the loopback interface, with a QTcpServer in the
 * amp's place. The fixture listens and scans, then connect() makes the app connect and returns the
 * server's end, so a test holds both sides.
 */
#include "native/amplink/TcpTransport.h"

#include "tests/native/LinkTest.h"
#include "tests/support/Eventually.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tessary::test {
namespace {

class TcpAmp : public LinkTest {
protected:
    TcpAmp() {
        // With no port given the system picks a free one, so listening must come before
        // serverPort() is read.
        server.listen(QHostAddress::LocalHost);
        start(Dialect::Android, {&transport.emplace("127.0.0.1", server.serverPort())});
        call("scanForAmps");
        EXPECT_THAT(events(), ElementsAre("[AmpsFound]1"));
    }

    QTcpSocket& connect() {
        call("connectToAmp", "ZARN");
        EXPECT_THAT(events(), ElementsAre("[AmpConnected]"));
        server.waitForNewConnection(server.hasPendingConnections() ? 0 : 30'000);
        return *server.nextPendingConnection();
    }

    QTcpServer server;
    std::optional<TcpTransport> transport;
};

TEST_F(TcpAmp, DeliversAFloodWholeAndThenTheDisconnection) {
    QTcpSocket& amp = connect();
    // One status byte serves all the pairs that follow it (MIDI running status). That makes 20,001
    // messages, and with the disconnection 20,002 events, so index 20,000 is the last message, its
    // status byte put back.
    amp.write("\xB0" + QByteArray("\x46\x01").repeated(20'000) + "\x47\x02");
    amp.disconnectFromHost();

    QStringList heard;
    ASSERT_TRUE(eventually([&] { return (heard += events()).endsWith("[AmpDisconnected]"); }));
    ASSERT_EQ(heard.size(), 20'002);
    EXPECT_EQ(heard[20'000], QString::fromLatin1("[MidiMsg]\xB0\x47\x02"));
}

TEST_F(TcpAmp, GetsWhatWasSentJustBeforeTheAppHungUp) {
    QTcpSocket& amp = connect();
    send(hex("C0 00"));
    call("disconnectFromAmp", "ZARN");
    ASSERT_TRUE(eventually([&] { return amp.state() == QTcpSocket::UnconnectedState; }));
    EXPECT_EQ(amp.readAll().toHex(), "c000");
}

TEST_F(TcpAmp, FailsToConnectWhenNothingListens) {
    server.close();
    call("connectToAmp", "ZARN");
    EXPECT_THAT(events(), ElementsAre("[AmpConnectionFailed]"));
}

} // namespace
} // namespace tessary::test
