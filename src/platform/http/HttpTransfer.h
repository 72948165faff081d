// The side of `HttpClient` that runs on the network's thread.
#pragma once

#include "platform/http/HttpMessage.h"
#include "platform/http/RequestBody.h"

#include <QThread>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tessary {

class NetworkThread final : public QThread {
public:
    NetworkThread() { start(); }
    ~NetworkThread() override;

    // Only for use on this thread.
    QNetworkAccessManager& manager() const { return *_manager; }

private:
    void run() override;

    QNetworkAccessManager* _manager = nullptr;
};

// One request. It starts by itself and posts its callbacks to the app's thread; `deleteLater` ends it.
class HttpTransfer final : public QObject {
public:
    HttpTransfer(NetworkThread& thread, HttpRequest request, Callback<> dataMoved, Callback<HttpReply> ended);
    ~HttpTransfer() override;

private:
    void start(QNetworkAccessManager& manager, const HttpRequest& request);
    void read();
    void finish();
    int status() const;

    Callback<> _dataMoved;
    Callback<HttpReply> _ended;
    std::optional<RequestBody> _requestBody;
    std::unique_ptr<QNetworkReply> _reply;
    QByteArray _body;
};

} // namespace tessary
