/*
 * Reaches one amp at a fixed host and port over TCP and presents it as a USB amp. A scan answers
 * with that amp without trying the address, so an unreachable one shows only after `open`, as a
 * channel that closes. The channel connects from its constructor and turns the socket's signals
 * and the timeout into reports.
 */
#include "native/amplink/TcpTransport.h"

#include "platform/events/EventLoop.h"
#include "platform/time/Timer.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace tessary {
namespace {

constexpr Duration CONNECT_TIMEOUT = 5s;
// Taken in one turn of the event loop, so that a flood leaves room for touches and frames.
constexpr qint64 READ_SIZE = 16 * 1024;

class TcpChannel final : public AmpChannel {
public:
    TcpChannel(const QString& host, quint16 port) {
        // The handlers are in place before `connectToHost`, so an early failure is reported too.
        QObject::connect(&_socket, &QTcpSocket::connected, [this] { connected(); });
        QObject::connect(&_socket, &QTcpSocket::readyRead, [this] { read(); });
        QObject::connect(&_socket, &QTcpSocket::errorOccurred, [this] { lost(); });
        _socket.setProxy(QNetworkProxy::NoProxy);
        _socket.setReadBufferSize(READ_SIZE);
        _timeout.startOnce(CONNECT_TIMEOUT);
        _socket.connectToHost(host, port);
    }

    ~TcpChannel() override {
        // This cuts the signals, not the network connection, so that nothing calls back into a
        // half-destroyed channel. The flush then hands what is still buffered to the system, as
        // far as it takes it without blocking.
        _socket.disconnect();
        _socket.flush();
    }

    void write(ByteSpan message, bool) override {
        _socket.write(reinterpret_cast<const char*>(message.data()), std::ssize(message));
    }

private:
    void connected() {
        // Left running, the timer would report an open line as lost after five seconds.
        _timeout.stop();
        // Sends small messages at once instead of gathering them into larger packets.
        _socket.setSocketOption(QTcpSocket::LowDelayOption, true);
        reportOpened();
        _connecting.reset();
    }

    void read() {
        const QByteArray bytes = _socket.readAll();
        reportReceived(Bytes(bytes.begin(), bytes.end()));
    }

    void lost() {
        // This may run twice, say for the timeout and then a socket error, or before a late
        // `connected`. `AmpChannel` drops the reports after the first close.
        reportClosed();
        _connecting.reset();
    }

    QTcpSocket _socket;
    // Held from construction until the line opens or fails, and released only after that event has
    // been posted, so the two overlap.
    std::optional<PendingWork> _connecting{std::in_place};
    Timer _timeout{this, &TcpChannel::lost};
};

} // namespace

void TcpTransport::scan(Callback<std::vector<FoundAmp>> done) {
    post(std::move(done).bind({{AMP_NAME, QString("%1:%2").arg(_host).arg(_port), AmpBus::Usb}}));
}

std::unique_ptr<AmpChannel> TcpTransport::open(const FoundAmp&, const BluetoothProfile&) {
    return std::make_unique<TcpChannel>(_host, _port);
}

} // namespace tessary
