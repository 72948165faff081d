/*
 * Runs the whole app against a simulated amp and a test service, and checks that it recovers from
 * whatever a test did to it. Touches go through the screen as a user's would, and time passes only
 * when the clock is advanced. The final check first undoes the faults, then tries a sync, a dial
 * and a panel, and last compares the app's presets with the database. It uses the same helpers for
 * closing alerts and panels as the tests do.
 */
#include "tests/soak/SoakedApp.h"

#include "app/ControlPanel.h"
#include "desktop/script/Sights.h"
#include "platform/controls/Alert.h"
#include "screens/Menus/MenuPanel.h"
#include "screens/UI/Control.h"
#include "services/TessaryService/PatchSyncManager.h"
#include "services/database/Database.h"
#include "tests/support/Songs.h"

#include <QRegularExpression>

namespace tessary::test {
namespace {

// Longer than any slide, fade or fling.
constexpr Duration TIME_TO_REST = 6s;
constexpr Duration TIME_TO_READ_EVERY_SLOT = 60s;
constexpr int MAX_LAYERS = 12;

// Returning true swallows the window's update requests, so it never draws of its own accord.
struct FrameBlocker : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Walks up from the object itself to the nearest T, and gives null if there is none or the object
// is null.
template <class T>
T* enclosing(DisplayObject* object) {
    while (object && !dynamic_cast<T*>(object))
        object = object->parentObject();
    return static_cast<T*>(object);
}

} // namespace

SoakedApp::SoakedApp(HostKind hostKind, QSize size)
    : AppTest(hostKind, size),
      song(writeMp3(dataFolder.filePath("song.mp3"), {3, 440, "Low Tide", "Moth Lantern", Qt::blue})),
      _frameBlocker(std::make_unique<FrameBlocker>()) {
    // No test runner calls SetUp for this object, so the constructor does.
    AppTest::SetUp();
    phone.setServiceAddress(service.address());
    relaunch();
    clock.advance(12s);
}

SoakedApp::~SoakedApp() {
    service.release();
    stop();
}

StoredLibrary SoakedApp::storedLibrary() const {
    return readStoredLibrary(Database::filePath());
}

void SoakedApp::relaunch() {
    if (app)
        stop();
    runtime.activate();
    const SecureLocalSettings account(secrets);
    // Without the stored key the app has to log in with the name and password set next.
    SecureLocalSettings::ClearTessaryServiceAuthKey();
    SecureLocalSettings::SetTessaryServiceUsername(OtherPhone::EMAIL);
    SecureLocalSettings::SetTessaryServicePassword(OtherPhone::PASSWORD);
    start();
    // Each start needs the filter installed again on the window it has then.
    app->window().installEventFilter(_frameBlocker.get());
}

void SoakedApp::drawFrame() {
    app->window().grabWindow();
}

bool SoakedApp::tapIfShown(const QString& what) {
    const std::optional<Appearance> sight = findSight(stage(), what);
    if (sight)
        screen.tap(sight->bounds.center());
    return sight.has_value();
}

void SoakedApp::dismissAlerts() {
    // An open alert covers the whole stage, so a touch in the corner finds it. The loop goes on
    // with the next alert until none is left there.
    while (const Alert* alert = enclosing<Alert>(stage().hitTest({1, 1}))) {
        // This pointer becomes null when the alert is destroyed. If a tap fails to close it, the
        // assertion ends what would be an endless loop.
        const DisplayPtr<const Alert> open = alert;
        const auto* button = static_cast<DisplayObject*>(alert->childItems().last()->childItems().last());
        screen.tap(button->toStage(button->boundingRect().center()));
        ASSERT_FALSE(open) << "An alert can't be closed: " << screen.texts().join('|').toStdString();
    }
}

void SoakedApp::returnToMainScreen() {
    // Each turn closes one layer, the keypad before a close button and that before a panel, which
    // is dragged off to the right. The limit stops the loop if something refuses to close.
    for (int layer = 0; layer < MAX_LAYERS; ++layer) {
        dismissAlerts();
        const QPointF edge(20, stage().height() / 2);
        const MenuPanel* panel = enclosing<MenuPanel>(stage().hitTest(edge));
        if (findSight(stage(), "@keypadBackspace")) {
            screen.tap(QPointF(1, 1));
        } else if (!tapIfShown("@fx_close")) {
            if (!panel)
                return;
            screen.drag(edge, edge + QPointF(300, 0), 48ms);
        }
        clock.advance(500ms);
    }
}

void SoakedApp::expectStillWorks() {
    stage().cancelTouches();
    runtime.activate();
    service.release();
    service.forget();
    amp.faults = {};
    amp.switchOn();
    clock.advance(TIME_TO_REST);
    dismissAlerts();
    expectSyncWorks();
    expectDialWorks();
    // A failed ASSERT leaves only the helper it stands in, so its failure has to be looked up here
    // before going on.
    if (testing::Test::HasFailure())
        return;

    screen.openPanel("FX");
    const MenuPanel* panel = enclosing<MenuPanel>(stage().hitTest(stage().boundingRect().center()));
    EXPECT_TRUE(panel && panel->labelText() == "FX" && panel->isSnappedOut() && panel->opacity() == 1);
    returnToMainScreen();
    expectOnlyTheMainScreen();
    drawFrame();
    const StoredLibrary stored = storedLibrary();
    // The stored rows are ordered by number, so a patch's number serves as its index.
    for (const PatchPtr& patch : hub().tessaryPatches())
        EXPECT_EQ(patch->name().trimmed(), stored.at(patch->number()).name.trimmed());
    EXPECT_THAT(uncaughtErrors, IsEmpty());
}

// Also finds a screen that was hidden and forgotten, which the leak sanitizer takes for being in use.
void SoakedApp::expectOnlyTheMainScreen() {
    // The account's screens wait in the closed MENU panel, on purpose.
    static const QRegularExpression closable(
        "[0-9](Alert|PatchEditor|Pager|(AmpConnection|Tuner|Help)View)E$");
    // Type names are compared in their mangled form, where a length precedes the name: 5AlertE
    // matches, but a longer class name ending in Alert does not.
    for (const QObject* object : stage().findChildren<QObject*>()) {
        EXPECT_FALSE(QString(typeid(*object).name()).contains(closable)) << typeid(*object).name();
        if (const auto* panel = dynamic_cast<const MenuPanel*>(object)) {
            // On a stage 640 wide, a closed panel must lie to the right of 544.
            EXPECT_TRUE(!panel->tabIsHidden() && panel->opacity() == 1 && panel->x() > stage().width() * 0.85)
                << panel->labelText().toStdString() << " is not back in its place";
        }
    }
}

void SoakedApp::expectSyncWorks() {
    PatchSyncManager& manager = *hub().patchSyncManager();
    ASSERT_FALSE(manager.isSyncInProgress()) << "A sync never ended";
    // A token that is valid for another day spares the sync a login.
    SecureLocalSettings::SetTessaryServiceAuthKey(otherPhone.token());
    SecureLocalSettings::SetTessaryServiceAuthKeyExpiryDate(Clock::dateTime().addDays(1));
    // The first may meet a conflict, and be cancelled.
    for (int attempt = 0; attempt == 0 || (attempt == 1 && manager.syncError()); ++attempt) {
        manager.startPatchesSync();
        clock.settle();
        dismissAlerts();
    }
    EXPECT_FALSE(manager.isSyncInProgress() || manager.syncError());
}

void SoakedApp::waitUntilTheAmpIsRead() {
    const TimePoint limit = Clock::now() + TIME_TO_READ_EVERY_SLOT;
    // Goes on until a whole second passes without a message from the app.
    do {
        ASSERT_LT(Clock::now(), limit) << "The app never stops asking the amp";
        amp.clearReceived();
        clock.advance(1s);
    } while (!amp.received().empty());
}

void SoakedApp::expectDialWorks() {
    // Both ends must agree that they are connected; otherwise the app drops its side and connects
    // anew.
    if (isOnPhone() && !(hub().isConnectedToAmp() && amp.isConnected())) {
        hub().disconnectAmp();
        hub().scanForAmps();
        clock.settle();
        const auto listed = std::ranges::find(hub().ampsDetected(), amp.identity.name, &Amp::name);
        ASSERT_TRUE(hub().connectAmp(static_cast<int>(listed - hub().ampsDetected().begin())));
    }
    clock.advance(TIME_TO_REST);
    returnToMainScreen();
    // The slot after 99 is 0. Changing it makes the app read from the amp, which has to end before
    // the dial's messages can be told apart.
    hub().selectPatch((hub().activePatchIndex() + 1) % 100);
    waitUntilTheAmpIsRead();
    returnToMainScreen();

    ASSERT_TRUE(screen.shows("Gain")) << screen.texts().join('|').toStdString();
    const QPointF name = screen.middleOf("Gain");
    const Control* dial = enclosing<Control>(stage().hitTest(name));
    ASSERT_TRUE(dial) << "The dials are covered: " << screen.texts().join('|').toStdString();
    const double before = dial->SettingValue();
    amp.clearReceived();
    screen.press(name);
    clock.advance(300ms);
    // Drags towards the far end of the range, so that the value has room to change even if it was
    // at a limit.
    screen.move(name + QPointF(0, before < 5 ? -200 : 200));
    screen.release();
    EXPECT_NE(dial->SettingValue(), before);
    if (isOnPhone())
        EXPECT_THAT(amp.received(), testing::Contains(ElementsAre(0xB0, 70, testing::_)));
}

} // namespace tessary::test
