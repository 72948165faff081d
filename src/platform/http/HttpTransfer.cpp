#include "platform/http/HttpTransfer.h"

#include "platform/events/EventLoop.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tessary {
namespace {

constexpr qint64 PIECE_SIZE = 16 << 10;
// A connection that has lain idle for longer may be dead, and a request that fails on it isn't repeated.
constexpr int IDLE_CONNECTION_SECONDS = 2;

} // namespace

NetworkThread::~NetworkThread() {
    quit();
    wait();
}

void NetworkThread::run() {
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    _manager = &manager;
    exec();
    // The transfers must go before their manager does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HttpTransfer::HttpTransfer(NetworkThread& thread, HttpRequest request, Callback<> dataMoved,
                           Callback<HttpReply> ended)
    : _dataMoved(std::move(dataMoved)), _ended(std::move(ended)) {
    moveToThread(&thread);
    QMetaObject::invokeMethod(
        this, [this, &thread, request = std::move(request)] { start(thread.manager(), request); },
        Qt::QueuedConnection);
}

HttpTransfer::~HttpTransfer() {
    if (_reply) {
        _reply->disconnect(this);
        _reply->abort();
    }
}

void HttpTransfer::start(QNetworkAccessManager& manager, const HttpRequest& request) {
    QNetworkRequest message(request.url);
    message.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    message.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                         IDLE_CONNECTION_SECONDS);
    // Qt drops a header whose value is null, and sends one whose value is empty.
    for (const auto& [name, value] : request.headers)
        message.setRawHeader(name, value.isNull() ? QByteArray("") : value);

    if (request.method == HttpMethod::Get) {
        _reply.reset(manager.get(message));
    } else {
        const auto isRedirected = [this] { return status() / 100 == 3; };
        _reply.reset(manager.post(message, &_requestBody.emplace(request.body, isRedirected)));
    }
    connect(_reply.get(), &QNetworkReply::uploadProgress, this, [this] { post(_dataMoved); });
    connect(_reply.get(), &QNetworkReply::readyRead, this, &HttpTransfer::read);
    connect(_reply.get(), &QNetworkReply::finished, this, &HttpTransfer::finish);
}

void HttpTransfer::read() {
    // In pieces, because Qt allocates as much as it is asked for, however little has come.
    for (QByteArray piece; _body.size() <= HttpReply::MAX_BODY_SIZE; _body += piece) {
        piece = _reply->read(PIECE_SIZE);
        if (piece.isEmpty())
            break;
    }
    if (_body.size() > HttpReply::MAX_BODY_SIZE)
        _reply->abort();
    else
        post(_dataMoved);
}

void HttpTransfer::finish() {
    _reply->disconnect(this);
    const QNetworkReply::NetworkError error = _reply->error();
    // Qt numbers the faults of the connection below those of an error status, which can hide one of them.
    const bool arrivedWhole =
        error == QNetworkReply::NoError ||
        (status() >= 400 && error >= QNetworkReply::ContentAccessDenied &&
         _body.size() >= _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    const bool ok = error == QNetworkReply::NoError && status() / 100 == 2;
    post(std::move(_ended).bind({ok, arrivedWhole ? std::move(_body) : QByteArray()}));
}

int HttpTransfer::status() const {
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace tessary
