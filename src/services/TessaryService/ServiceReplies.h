// What the account service's replies mean, as plain functions that take any bytes on any thread.
#pragma once

#include "platform/http/HttpMessage.h"
#include "services/TessaryService/Events/MyKestraneEvent.h"

namespace tessary::ServiceReplies {

// The error text of a failed request: the body's "Message", else the body itself, else the fallback.
QString GetMyKestraneMessage(const QByteArray& body, const QString& fallback = "");

AuthEvent readToken(const HttpReply& reply);
PatchesSavedEvent readVerdicts(const HttpReply& reply);
ServerSyncCheckEvent readSyncTest(const HttpReply& reply);
// For the requests whose reply says nothing but that they went through.
MyKestraneEvent readOutcome(const HttpReply& reply);

} // namespace tessary::ServiceReplies
