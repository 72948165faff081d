/*
 * Posts to small local servers and checks how each request ends. The handler in `send` adds one
 * line to `replies`, "ok: " or "failed: " followed by the body, and `replyFrom` settles the clock
 * and takes the lines out. Most tests script the next answer of the shared TestService by path.
 * Those that need a broken connection or TLS bring a server of their own and collect the bytes it
 * hears.
 */
#include "platform/http/HttpClient.h"
#include "tests/support/Eventually.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/TestService.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace tessary::test {
namespace {

class Http : public PlatformTest {
protected:
    void send(const QString& url) {
        // The body is the last thing sent, so a raw server knows it has heard a whole request when
        // its bytes end in "password".
        client.send({HttpMethod::Post,
                     url,
                     {{"Content-Type", "text/plain"}, {"Authorization", "secret"}},
                     "password"},
                    {this, [this](const HttpReply& reply) {
                         replies << (reply.ok ? "ok: " : "failed: ") + reply.body;
                     }});
    }

    QString replyFrom(const QString& url) {
        send(url);
        clock.settle();
        // Emptying the list gives each call its own replies. A handler called twice would give
        // "failed:  and failed: " and one never called an empty string, so comparing one string
        // also checks the number of calls.
        return std::exchange(replies, {}).join(" and ");
    }

    TestService service{clock};
    // This initialiser reads the address from `service`, which therefore has to be declared before
    // it.
    QString url = service.address() + "here";
    HttpClient client;
    QStringList replies;
};

TEST_F(Http, OnlyAReplyThatArrivesWholeHasABody) {
    // An error status keeps its body but is not ok. A redirect without a Location, a reply cut off
    // on the way and one of 5 MiB (5 << 20 bytes) lose theirs, whatever their status.
    const std::pair<ServiceReply, QString> cases[] = {
        {{200, "fine"}, "ok: fine"},
        {{400, "no good"}, "failed: no good"},
        {{401, "who?"}, "failed: who?"},
        {{401, "who?", {{"WWW-Authenticate", "Bearer"}}}, "failed: who?"},
        {{503, "busy"}, "failed: busy"},
        {{302, "elsewhere"}, "failed: "},
        {{.status = 200, .body = "half of this", .cutOff = true}, "failed: "},
        {{.status = 500, .body = "half of this", .cutOff = true}, "failed: "},
        {{200, QByteArray(5 << 20, 'x')}, "failed: "},
    };
    for (const auto& [reply, expected] : cases) {
        // The answer has to be in place before the request is sent, because `replyFrom` sends and
        // waits in one go.
        service.answerNext("/here", reply);
        // Twenty characters hold the longest text a case could wrongly let through, "failed: half
        // of this", and keep a failure from printing megabytes of x.
        EXPECT_EQ(replyFrom(url).left(20), expected) << reply.status;
    }
    // The temporary service is destroyed at the end of this statement, so only its address is left
    // to post to.
    const QString abandoned = TestService(clock).address();
    EXPECT_EQ(replyFrom(abandoned), "failed: ");
}

TEST_F(Http, ASilentServerFailsTheRequestOnceAfterThirtySeconds) {
    // `send` is used here instead of `replyFrom`, which would settle the clock and empty the list
    // before the test could look at it.
    service.stall("/here", [&] { send(url); });
    clock.advance(29s);
    EXPECT_THAT(replies, IsEmpty());
    // This makes 60 seconds in all, well past the limit. The server is let go only afterwards, so
    // a late answer that was still delivered would show up as a second reply.
    clock.advance(31s);
    service.release();
    clock.settle();
    EXPECT_THAT(replies, ElementsAre("failed: "));
}

TEST_F(Http, APostIsNotRepeatedWhenTheServerHangsUp) {
    // The first round closes the connection without a byte, the second after bytes that are no
    // HTTP reply.
    for (const QByteArray lastWords : {"", "nonsense"}) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QByteArray heard;
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
                // A request can arrive in several pieces, so they are gathered until the body is
                // complete. A repeated post would come in on a new connection but add to the same
                // `heard`, making the count below 2.
                if (heard.append(socket->readAll()).endsWith("password")) {
                    socket->write(lastWords);
                    socket->close();
                }
            });
        });
        EXPECT_EQ(replyFrom(QString("http://127.0.0.1:%1/").arg(server.serverPort())), "failed: ");
        EXPECT_EQ(heard.count("password"), 1) << lastWords.data();
    }
}

TEST_F(Http, ARedirectIsFollowedOnlyWithinItsOrigin) {
    // Status 307 keeps the method and the body, so the second path has to receive "password" as
    // well.
    service.answerNext("/here", {307, "", {{"Location", "/there"}}});
    service.answerNext("/there", {200, "found"});
    EXPECT_EQ(replyFrom(url), "ok: found");
    EXPECT_EQ(service.requestsTo("/there").at(0).body, "password");

    // A second service running at the same time has another address and so another origin. The
    // failed reply alone would not prove that nothing was sent there, hence the look at its own
    // requests.
    const TestService stranger(clock);
    service.answerNext("/here", {307, "", {{"Location", stranger.address().toUtf8() + "there"}}});
    EXPECT_EQ(replyFrom(url), "failed: ");
    EXPECT_THAT(stranger.requestsTo("/there"), IsEmpty());
}

TEST_F(Http, PlainHttpStaysOnThisMachine) {
    for (const char* safe :
         {"https://example.invalid/", "http://localhost:80/", "http://127.0.0.1/", "http://[::1]/"})
        EXPECT_TRUE(HttpClient::isSafeAddress({safe})) << safe;
    for (const char* unsafe : {"http://example.invalid/", "http://127.0.0.1.example.invalid/",
                               "http://localhost@example.invalid/", "ftp://localhost/", "https:///", ""})
        EXPECT_FALSE(HttpClient::isSafeAddress({unsafe})) << unsafe;
    EXPECT_EQ(replyFrom(QUrl::fromLocalFile(TESSARY_SOURCE_DIR "/packages.txt").toString()), "failed: ");
}

TEST_F(Http, AServerWithASelfSignedCertificateIsToldNothing) {
    const QString pem = dataFolder.filePath("server.pem");
    QProcess openssl;
    // Key and certificate go into the same file, so one read gives both, and QSslKey and
    // QSslCertificate each pick out their own block.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-noenc", "-subj", "/CN=localhost",
                              "-keyout", pem, "-out", pem});
    ASSERT_TRUE(openssl.waitForFinished());
    QFile file(pem);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray keyAndCertificate = file.readAll();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setPrivateKey({keyAndCertificate, QSsl::Rsa});
    identity.setLocalCertificate(QSslCertificate(keyAndCertificate));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);

    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Both clients below add to this. It must be exactly "careless" at the end, which also shows
    // that nothing of the first client's request got through.
    QByteArray heard;
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&heard, socket] {
            heard += socket->readAll();
            socket->close();
        });
    });
    EXPECT_EQ(replyFrom(QString("https://localhost:%1/").arg(server.serverPort())), "failed: ");

    // The server does work for a client that checks nothing.
    QSslSocket careless;
    careless.setPeerVerifyMode(QSslSocket::VerifyNone);
    careless.connectToHostEncrypted("127.0.0.1", server.serverPort());
    // QSslSocket queues what is written before the handshake is done, so there is no need to wait
    // for the encryption first.
    careless.write("careless");
    EXPECT_TRUE(eventually([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, "careless");
}

TEST_F(Http, AClientCanEndWhileItsRequestIsUnderWay) {
    // The optional lets the test destroy the client in the middle of a request. Its handler fails
    // the test if it is called at all, be it by the released answer or by the timeout that the
    // last 60 seconds pass.
    std::optional<HttpClient> leaving(std::in_place);
    service.stall("/here", [&] { leaving->send({.url = url}, {this, [] { ADD_FAILURE(); }}); });
    leaving.reset();
    service.release();
    clock.advance(60s);
}

} // namespace
} // namespace tessary::test
