// What the PROFILE screen does to the account. A request is seen through, with its alerts, even when the
// screen has closed by the time of the reply.
#pragma once

#include "platform/events/Callback.h"
#include "services/TessaryService/Models/RegistrationVM.h"

namespace tessary {

class Hub;
struct AuthEvent;

namespace AccountActions {

void logIn(Hub& hub, const QString& email, const QString& password, Callback<const AuthEvent&> ended);
// `ended` is told whether it worked.
void signUp(const RegistrationVM& registration, Callback<bool> ended);
// The user name stays, to be offered next time.
void logOut(Hub& hub);

} // namespace AccountActions
} // namespace tessary
