// The PROFILE screen: logging in and out, signing up, the state of the sync, and the factory reset.
#pragma once

#include "screens/views/RegistrationForm.h"

namespace tessary {

class Hub;
struct AuthEvent;
struct PatchesSyncEvent;

// It keeps no account state of its own, and stays until its close button is tapped.
class LoginRegistrationView final : public DisplayObject {
public:
    LoginRegistrationView(QSizeF viewSize, Hub& hub);

    void refreshControlsForStatus();

private:
    class Heading;

    // Gives the header's bottom.
    double addHeader();
    void addLogInRows();
    void addSyncRows();
    void addRegistrationForm();
    void enableButtons();
    void removeSelfFromStage();

    void logInButtonTapped();
    bool validateLogin();
    void logInEnded(const AuthEvent& reply);
    void showRegistrationForm(bool shown);
    void signUp(const RegistrationVM& registration);

    void displayLastSyncedDateWorker();
    void patchSyncStatusListener(const PatchesSyncEvent& status);
    void confirmReset();

    Hub& _hub;
    bool _requestIsOutstanding = false;
    bool _syncIsRunning = false;

    Column* _rows = nullptr;
    TextInput* _email = nullptr;
    TextInput* _password = nullptr;
    Button* _logIn = nullptr;
    Button* _register = nullptr;
    Heading* _syncHeading = nullptr;
    Quad* _statusBar = nullptr;
    Label* _statusLine = nullptr;
    Button* _syncNow = nullptr;
    Button* _resolveConflicts = nullptr;
    Heading* _resetHeading = nullptr;
    Button* _reset = nullptr;
    RegistrationForm* _form = nullptr;
};

} // namespace tessary
