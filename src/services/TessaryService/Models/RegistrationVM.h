// The sign-up of a new account. The fields are named after their JSON keys.
#pragma once

#include <QString>

namespace tessary {

struct RegistrationVM {
    // Also the user name for logging in.
    QString Email;
    QString Password;
    QString ConfirmPassword;
    QString FirstName;
    QString LastName;
};

} // namespace tessary
