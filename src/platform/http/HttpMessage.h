// An HTTP request and its reply, as plain values.
#pragma once

#include "platform/time/Clock.h"

#include <QUrl>

#include <vector>

namespace tessary {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The request fails when no data moves for this long.
    Duration idleTimeout = 30s;
};

struct HttpReply {
    static constexpr qsizetype MAX_BODY_SIZE = 4 << 20;

    bool ok = false;
    // A reply with an error status keeps its body. One that did not arrive whole has none.
    QByteArray body;
};

} // namespace tessary
