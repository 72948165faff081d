/*
 * Lays out the sign-up fields, checks them when the user submits, and reports the outcome as an
 * event. It sends nothing to the service itself: its owner does that, disables the buttons
 * meanwhile and clears the fields after a success.
 */
#include "screens/views/RegistrationForm.h"

#include "core/util/util.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

// The alert for a short password spells this number out, so the two must change together.
constexpr int MIN_PASSWORD_LENGTH = 6;

} // namespace

RegistrationForm::RegistrationForm(double formWidth) : Column(formWidth) {
    _firstName = addRow<TextInput>(TESSARY_TEXT_INPUT_BLUE, "First Name");
    _lastName = addRow<TextInput>(TESSARY_TEXT_INPUT_BLUE, "Last Name");
    _email = addRow<TextInput>(TESSARY_TEXT_INPUT_BLUE, "Email");
    _password = addRow<TextInput>(TESSARY_TEXT_INPUT_BLUE, "Password");
    _confirmPassword = addRow<TextInput>(TESSARY_TEXT_INPUT_BLUE, "Confirm Password");
    _password->setDisplayAsPassword(true);
    _confirmPassword->setDisplayAsPassword(true);

    startSection();
    _submit = addRow<Button>("Submit Registration", TESSARY_BUTTON_GREEN);
    _cancel = addRow<Button>("Cancel", TESSARY_BUTTON_DARK_GOLD);
    _submit->addEventListener(Button::TRIGGERED, this, &RegistrationForm::submit);
    _cancel->addEventListener(Button::TRIGGERED, this, [this] { dispatchEvent(CANCELLED); });
}

void RegistrationForm::enableButtons(bool enabled) {
    _submit->setEnabled(enabled);
    _cancel->setEnabled(enabled);
}

void RegistrationForm::clear() {
    for (TextInput* field : {_firstName, _lastName, _email, _password, _confirmPassword})
        field->setText("");
}

// The checks run in order and the first that fails shows its alert. One of the two names is
// enough. The password's length is counted without outer spaces, so " abc12 " counts as 5 and is
// refused, but the two passwords are compared exactly as typed.
bool RegistrationForm::validateRegistration() {
    for (TextInput* field : {_firstName, _lastName, _email})
        field->trim();
    if (_firstName->text().isEmpty() && _lastName->text().isEmpty())
        util::ShowAlert("Please enter a name", "Missing Details");
    else if (!util::isValidEmail(_email->text()))
        util::ShowAlert("Please enter a valid email address", "Missing Details");
    else if (_password->text().trimmed().size() < MIN_PASSWORD_LENGTH)
        util::ShowAlert("Please enter a password with a minimum of 6 characters", "Invalid Password");
    else if (_password->text() != _confirmPassword->text())
        util::ShowAlert("The password and confirmation do not match", "Invalid Password");
    else
        return true;
    return false;
}

void RegistrationForm::submit() {
    if (!validateRegistration())
        return;
    // The log-in screen trims its password too, so the one registered here has to be trimmed to
    // match.
    _password->trim();
    _confirmPassword->trim();
    // The values fill RegistrationVM by position, with both passwords ahead of the names.
    dispatchEvent(SUBMITTED, {_email->text(), _password->text(), _confirmPassword->text(), _firstName->text(),
                              _lastName->text()});
}

} // namespace tessary
