// The PROFILE screen's sign-up form.
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "screens/UI/Column.h"
#include "services/TessaryService/Models/RegistrationVM.h"

namespace tessary {

class RegistrationForm : public Column {
public:
    // Only details that pass the form's rules are submitted; for others it shows an alert.
    static constexpr EventType<RegistrationVM> SUBMITTED{"submitted"};
    static constexpr EventType<> CANCELLED{"cancelled"};

    explicit RegistrationForm(double formWidth);

    void enableButtons(bool enabled);
    void clear();

private:
    bool validateRegistration();
    void submit();

    TextInput* _firstName;
    TextInput* _lastName;
    TextInput* _email;
    TextInput* _password;
    TextInput* _confirmPassword;
    Button* _submit;
    Button* _cancel;
};

} // namespace tessary
