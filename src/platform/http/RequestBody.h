// A request's body as Qt reads it. When a connection drops, Qt rewinds the body and sends the request again,
// although the server may have acted on it. This body refuses, so that the request fails instead.
#pragma once

#include <QIODevice>

#include <algorithm>
#include <functional>

namespace tessary {

class RequestBody final : public QIODevice {
public:
    RequestBody(QByteArray bytes, std::function<bool()> mayRewind)
        : _bytes(std::move(bytes)), _mayRewind(std::move(mayRewind)) {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return _bytes.size(); }
    bool reset() override { return _mayRewind() && QIODevice::reset(); }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray _bytes;
    const std::function<bool()> _mayRewind;
};

} // namespace tessary
