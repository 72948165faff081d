/*
 * Builds the profile screen as a column of rows and keeps it in step with the stored login, the
 * hub's conflict list and the sync manager's events. One method decides which rows are shown for
 * the login state and the conflicts, another which buttons can be tapped; the second reads two
 * flags, one for a request awaiting its reply and one for a running sync. Logging in and signing
 * up go out through AccountActions and end in a callback that lowers the request flag. The
 * registration form shares the column's place, so showing one hides the other.
 */
#include "screens/views/LoginRegistrationView.h"

#include "core/objects/PatchConflict.h"
#include "core/util/DateTimeUtil.h"
#include "core/util/util.h"
#include "hub/AccountActions.h"
#include "hub/Hub.h"
#include "screens/Assets.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/CloseButton.h"
#include "screens/views/ConflictView.h"
#include "services/TessaryService/PatchSyncManager.h"
#include "services/TessaryService/SecureLocalSettings.h"

namespace tessary {
namespace {

// Design pixels
constexpr int MARGIN = 25;
constexpr int TEXT_INDENT = 16;

// Any count but one takes the plural: 1 gives "1 preset", while 0 gives "0 presets" and 3 gives "3
// presets".
QString countOf(qsizetype count, const QString& noun) {
    return QString::number(count) + ' ' + noun + (count == 1 ? "" : "s");
}

QString describeProgress(const PatchesSyncEvent& status) {
    if (status.Mode == PatchSyncManagerMode::MODE_UPLOADING)
        return "Uploading " + countOf(status.TotalToProcess, "preset");
    // CurrentIndex counts from zero, so index 0 of 12 reads "Saving preset 1 of 12".
    if (status.Mode == PatchSyncManagerMode::MODE_SAVING_PATCHES)
        return QString("Saving preset %1 of %2").arg(status.CurrentIndex + 1).arg(status.TotalToProcess);
    // Reached for every mode but the two above, so a further mode that reports progress needs a
    // branch of its own or it is shown as a factory restore.
    return "Restoring factory presets";
}

} // namespace

// A row with a picture and a caption centred on the picture's height. The row's height and the
// caption's place are worked out once, from the first picture, so a picture set later should have
// the same size.
class LoginRegistrationView::Heading : public DisplayObject {
public:
    Heading(const QString& picture, const QString& caption)
        : _image(addChild<Image>(Assets::picture(picture), Theme::current().scale())) {
        setHeight(_image->height());
        auto* label = addChild<Label>(caption, MEDIUM_LABEL);
        label->moveTo(std::round(_image->right() + scaled(TEXT_INDENT)),
                      std::round((height() - label->height()) / 2));
    }

    void setPicture(const QString& picture) { _image->setTexture(Assets::picture(picture)); }

private:
    Image* _image;
};

// The order of the calls matters: the sync rows take a size from the email field, the form takes
// its place and width from the column, and the last refresh touches controls from all three
// groups.
LoginRegistrationView::LoginRegistrationView(QSizeF viewSize, Hub& hub) : _hub(hub) {
    setSize(viewSize);
    addChild<Quad>(boundingRect(), BLACK);
    const int margin = scaledWhole(MARGIN);
    auto* heading = addChild<Heading>("profile", "User Profile");
    heading->moveTo(margin, addHeader() + margin);

    _rows = addChild<Column>(width() - 2 * margin);
    _rows->moveTo(margin, std::round(heading->bottom() + scaled(Column::ROW_GAP)));
    addLogInRows();
    addSyncRows();
    addRegistrationForm();
    // Goes before the refresh, because it fills the status line whether or not a login is stored;
    // for a signed-out user the refresh then replaces that text with "not connected".
    displayLastSyncedDateWorker();
    refreshControlsForStatus();

    for (const EventType<>* change : {&EVENT_CONFLICTS_EXIST, &EVENT_NO_CONFLICTS_REMAINING})
        hub.addEventListener(*change, this, &LoginRegistrationView::refreshControlsForStatus);
    if (PatchSyncManager* manager = hub.patchSyncManager())
        manager->addEventListener(PatchesSyncEvent::PATCHES_SYNC_EVENT, this,
                                  &LoginRegistrationView::patchSyncStatusListener);
}

// The bar starts one inset left of the margin and is one inset wider than the column, so its right
// edge still meets the right margin. With a width of 800, a margin of 25 and an inset of 5 it
// starts at 20, is 755 wide and ends at 775.
double LoginRegistrationView::addHeader() {
    const int inset = qRound(scaled(TitleBar::PADDING));
    const int margin = scaledWhole(MARGIN);
    auto* header = addChild<TitleBar>(TitleBar::TITLE_ID_PROFILE, true, width() - 2 * margin + inset);
    header->moveTo(margin - inset, margin - inset);
    PictureButton* close = getCloseButton(*this, {this, &LoginRegistrationView::removeSelfFromStage});
    close->centreOn({header->right() - header->height() / 2, margin + header->height() / 2});
    return header->bottom() + inset;
}

// The log-in button also serves for logging out: the refresh changes its label, and its handler
// looks at the stored login to choose what to do.
void LoginRegistrationView::addLogInRows() {
    _email = _rows->addRow<TextInput>(TESSARY_TEXT_INPUT_BLUE, "Email Address");
    _password = _rows->addRow<TextInput>(TESSARY_TEXT_INPUT_BLUE, "Password");
    _password->setDisplayAsPassword(true);
    _logIn = _rows->addRow<Button>("LOGIN", TESSARY_BUTTON_GREEN);
    _register = _rows->addRow<Button>("REGISTER", TESSARY_BUTTON_GREEN);
    _logIn->addEventListener(Button::TRIGGERED, this, &LoginRegistrationView::logInButtonTapped);
    _register->addEventListener(Button::TRIGGERED, this, [this] { showRegistrationForm(true); });
}

void LoginRegistrationView::addSyncRows() {
    _rows->startSection();
    _syncHeading = _rows->addRow<Heading>("cloudSync", "Sync Status");
    // Copies the size of the email field, so the log-in rows must have been added first.
    _statusBar = _rows->addRow<Quad>(_email->boundingRect(), COLOR_TESSARY_GOLD_DARK);
    _statusLine = _statusBar->addChild<Label>("", MEDIUM_LABEL);
    _statusLine->placeIn(
        _statusBar->boundingRect().adjusted(scaled(TEXT_INDENT), 0, -scaled(TEXT_INDENT), 0));
    _syncNow = _rows->addRow<Button>("SYNC NOW", TESSARY_BUTTON_GREEN);
    _resolveConflicts = _rows->addRow<Button>("RESOLVE CONFLICTS", TESSARY_BUTTON_RED);
    _rows->startSection();
    _resetHeading = _rows->addRow<Heading>("cloudSync", "Reset");
    _reset = _rows->addRow<Button>("RESET TESSARY PRESETS", TESSARY_BUTTON_RED);

    // The manager is used here without a null check, since enableButtons keeps this button
    // disabled while there is none. The reset button relies on the same rule.
    _syncNow->addEventListener(Button::TRIGGERED, this,
                               [this] { _hub.patchSyncManager()->startPatchesSync(); });
    // The refresh shows this row only while the hub holds a conflict, which is what ConflictView
    // needs to be opened.
    _resolveConflicts->addEventListener(Button::TRIGGERED, this,
                                        [this] { addChild<ConflictView>(size(), _hub); });
    _reset->addEventListener(Button::TRIGGERED, this, &LoginRegistrationView::confirmReset);
}

void LoginRegistrationView::addRegistrationForm() {
    _form = addChild<RegistrationForm>(_rows->width());
    _form->setPosition(_rows->position());
    _form->addEventListener(RegistrationForm::SUBMITTED, this, &LoginRegistrationView::signUp);
    _form->addEventListener(RegistrationForm::CANCELLED, this, [this] { showRegistrationForm(false); });
    showRegistrationForm(false);
}

// Brings the rows in line with the stored login and the conflicts. It writes the stored username
// over the email field, so whatever was typed there is replaced on each call, including those made
// by the hub's conflict events.
void LoginRegistrationView::refreshControlsForStatus() {
    const bool signedIn = TessaryClient::userHasValidAuthStored();
    const bool conflictsExist = !_hub.patchConflicts().empty();
    _email->setText(SecureLocalSettings::GetTessaryServiceUsername());
    _logIn->setLabel(signedIn ? "LOGOUT" : "LOGIN");
    _syncHeading->setPicture(conflictsExist ? "cloudSyncConflict" : "cloudSync");
    _statusBar->setColour(signedIn ? COLOR_TESSARY_BLUE_LABEL : COLOR_TESSARY_GOLD_DARK);
    // For a signed-in user the text is left alone, as it may be showing a sync's progress or the
    // last sync date.
    if (!signedIn)
        _statusLine->setText("not connected");
    _rows->showRows({_password, _register}, !signedIn);
    _rows->showRows({_syncNow, _resetHeading, _reset}, signedIn);
    _rows->showRows({_resolveConflicts}, signedIn && conflictsExist);

    // Raises the flag for a sync that began before this screen was listening. It does not lower it
    // here; that is left to the events that end a sync.
    if (const PatchSyncManager* manager = _hub.patchSyncManager(); manager && manager->isSyncInProgress())
        _syncIsRunning = true;
    enableButtons();
}

// An awaited reply blocks the log-in, register and form buttons, and a running sync blocks all but
// the form's. Whoever changes either flag must call this afterwards.
void LoginRegistrationView::enableButtons() {
    _form->enableButtons(!_requestIsOutstanding);
    for (Button* button : {_logIn, _register})
        button->setEnabled(!_requestIsOutstanding && !_syncIsRunning);
    // There is no sync manager where the database could not be opened.
    for (Button* button : {_syncNow, _resolveConflicts, _reset})
        button->setEnabled(!_syncIsRunning && _hub.patchSyncManager());
}

// The screen lives on for the 300 ms of the fade, so it stops listening first; otherwise an event
// in that time would still change its controls.
void LoginRegistrationView::removeSelfFromStage() {
    _hub.removeEventListeners(this);
    if (PatchSyncManager* manager = _hub.patchSyncManager())
        manager->removeEventListeners(this);
    fadeOutAndDispose({300ms, Easing::linear});
}

void LoginRegistrationView::logInButtonTapped() {
    // The stored login is checked at the tap instead of relying on the button's label, which dates
    // from the last refresh.
    if (TessaryClient::userHasValidAuthStored()) {
        _password->setText("");
        AccountActions::logOut(_hub);
        return;
    }
    if (validateLogin()) {
        // Raised before the request goes out, so that a reply that came at once could not be
        // followed by this line and leave the buttons disabled.
        _requestIsOutstanding = true;
        enableButtons();
        AccountActions::logIn(_hub, _email->text(), _password->text(),
                              {this, &LoginRegistrationView::logInEnded});
    }
    // The token has expired while the screen was open, and the user needs the password field back.
    if (!_password->isVisible())
        refreshControlsForStatus();
}

// Trims the fields in place, so the texts sent afterwards carry no outer spaces and a field with
// only spaces counts as empty. Just the first problem found is reported.
bool LoginRegistrationView::validateLogin() {
    _email->trim();
    _password->trim();
    if (_email->text().isEmpty())
        util::ShowAlert("Please enter your Email address", "Missing Details");
    else if (_password->text().isEmpty())
        util::ShowAlert("Please enter your Password", "Missing Details");
    else
        return true;
    return false;
}

// A failure clears the password but keeps the email for another try. A reply that neither failed
// nor carries a code only gives the buttons back.
void LoginRegistrationView::logInEnded(const AuthEvent& reply) {
    _requestIsOutstanding = false;
    enableButtons();
    if (reply.failed())
        _password->setText("");
    else if (!reply.AuthCode.isEmpty())
        displayLastSyncedDateWorker();
}

void LoginRegistrationView::showRegistrationForm(bool shown) {
    _form->setVisible(shown);
    _rows->setVisible(!shown);
}

void LoginRegistrationView::signUp(const RegistrationVM& registration) {
    // The email is copied into the callback, as the reference to the registration need not last
    // until the reply. After a refusal the form keeps its contents for correction; after a success
    // the email moves to the log-in field, and the user still has to enter the password and log
    // in.
    const auto ended = [this, email = registration.Email](bool registered) {
        _requestIsOutstanding = false;
        enableButtons();
        if (!registered)
            return;
        _email->setText(email);
        _password->setText("");
        _form->clear();
        showRegistrationForm(false);
    };
    _requestIsOutstanding = true;
    enableButtons();
    AccountActions::signUp(registration, {this, ended});
}

// Prefers the manager's date and falls back to the stored timestamp, so a date can be shown even
// without a manager. With neither, the line reads "Not Synced".
void LoginRegistrationView::displayLastSyncedDateWorker() {
    const PatchSyncManager* manager = _hub.patchSyncManager();
    QDateTime date = manager ? manager->lastSyncDate() : QDateTime();
    if (const QString stored = SecureLocalSettings::GetTessaryServiceLastSyncTimestamp();
        !date.isValid() && !stored.isEmpty())
        date = DateTimeUtil::getDateFromUniversalDateTimeString(stored);
    if (!date.isValid()) {
        _statusLine->setText("Not Synced");
        return;
    }
    const qsizetype conflicts = std::ssize(_hub.patchConflicts());
    // Two conflicts at five past two give "Updated: 14:05 on", the date and "(2 Conflicts)"; with
    // none the bracket is left out.
    _statusLine->setText("Updated: " + date.toString(u"HH:mm") + " on " + DateTimeUtil::dateToDDMMYYYY(date) +
                         (conflicts > 0 ? " (" + countOf(conflicts, "Conflict") + ')' : ""));
}

// Turns a sync event into status text first, then into the running flag. A server test changes
// neither.
void LoginRegistrationView::patchSyncStatusListener(const PatchesSyncEvent& status) {
    switch (status.SyncEventType) {
    case SyncStatus::SERVER_SYNC_TEST:
        return;
    case SyncStatus::STARTED:
        break;
    case SyncStatus::UPDATED:
        _statusLine->setText(describeProgress(status));
        break;
    case SyncStatus::FULL_SYNC_COMPLETED_OK:
        displayLastSyncedDateWorker();
        break;
    case SyncStatus::COMPLETED_FAILED:
        _statusLine->setText("Sync Failed");
        _hub.getPatchesFromDb();
        break;
    case SyncStatus::FACTORY_PRESET_PATCHES_RESTORED_FAILED:
        // Puts the last sync date back over any progress text left by the reset.
        displayLastSyncedDateWorker();
        util::ShowAlert("Sorry, it wasn't possible to reset your presets. Please try again soon.",
                        "Factory Reset Failed");
        break;
    }
    // An upload's progress changes only the status line, so that the screen stays usable when it has opened
    // while the upload that follows a save runs.
    const bool isUpdate = status.SyncEventType == SyncStatus::UPDATED;
    if (isUpdate && status.Mode != PatchSyncManagerMode::MODE_FACTORY_RESET_IN_PROGRESS)
        return;
    // A start and a reset's progress raise the flag, and the completed and failed events lower it.
    // A screen opened during a reset therefore blocks its buttons at the next progress event at
    // the latest.
    _syncIsRunning = isUpdate || status.SyncEventType == SyncStatus::STARTED;
    enableButtons();
}

void LoginRegistrationView::confirmReset() {
    // The manager is fetched when the user confirms, not when the alert opens.
    const auto reset = [this] { _hub.patchSyncManager()->resetPatchesToFactoryPresets(); };
    util::ShowAlertWithButtons(
        "Are you sure you want to reset ALL of your presets back to the Kestrane factory originals?",
        "Confirm Reset of Presets", {{"Reset All Presets", {this, reset}}, {"Cancel", {}}});
}

} // namespace tessary
