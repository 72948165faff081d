// What the HTTP module offers. It keeps the server's library, and OpenSSL with it, out of the start.
#pragma once

#include "simulators/service/LoopbackServer.h"

namespace tessary {

// Answers the requests that come to a listening socket, until that is shut down and the handlers have ended.
extern "C" Q_DECL_EXPORT void serveHttp(int socket, const LoopbackServer::Handler& handler);

} // namespace tessary
