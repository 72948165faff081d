// How long a touch would have to wait while a sync runs or a song loads.
#include "bench/BenchApp.h"
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "bench/Walks.h"
#include "hub/AccountActions.h"
#include "hub/Hub.h"
#include "platform/sound/Sound.h"
#include "platform/time/SystemClock.h"
#include "services/TessaryService/PatchSyncManager.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>

namespace tessary::bench {
namespace {

constexpr int SONG_SECONDS = 300;
constexpr int COVER_SIDE = 1400;
constexpr double PATIENCE_MS = 60'000;
// For what the end of the work sets off: reloads, frames.
constexpr double AFTERMATH_MS = 200;

// The longest turn of the event loop from `start` until the work is done, frames included.
double longestTurn(const std::function<void()>& start, const std::function<bool()>& isDone) {
    double longest = 0;
    const auto time = [&](const std::function<void()>& turn) {
        const Stopwatch watch;
        turn();
        longest = std::max(longest, watch.milliseconds());
    };
    const auto turn = [] { QCoreApplication::processEvents(); };

    time(start);
    for (const Stopwatch total; !isDone(); time(turn))
        require(total.milliseconds() < PATIENCE_MS, "the work never ended");
    for (const Stopwatch aftermath; aftermath.milliseconds() < AFTERMATH_MS;)
        time(turn);
    return longest;
}

// The whole library goes up, and then the factory presets come down.
double heldBySync() {
    BenchApp app(runFor);
    app.play("amp off");
    AccountActions::signUp({"ada@example.org", "secret", "secret", "Ada", ""}, {});
    app.play("expect OK\ntap OK");

    PatchSyncManager& manager = *app.hub().patchSyncManager();
    int saved = 0;
    int endedWell = 0;
    manager.addEventListener(PatchesSyncEvent::PATCHES_SYNC_EVENT, &app, [&](const PatchesSyncEvent& status) {
        saved += status.Mode == PatchSyncManagerMode::MODE_SAVING_PATCHES;
        endedWell += status.SyncEventType == SyncStatus::FULL_SYNC_COMPLETED_OK;
    });
    bool loggedIn = false;
    AccountActions::logIn(app.hub(), "ada@example.org", "secret", {&app, [&] { loggedIn = true; }});
    while (!loggedIn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // A new account's first sync is a full one, and starts by itself.
    const double up = longestTurn([] {}, [&] { return endedWell == 1; });
    const double down =
        longestTurn([&] { manager.resetPatchesToFactoryPresets(); }, [&] { return endedWell == 2; });
    require(saved == 2 * LIBRARY_SIZE, QString("the two syncs saved %1 presets").arg(saved));
    return std::max(up, down);
}

// Noise, with a cover as large as a shop's.
QString recordSong(const QTemporaryDir& folder) {
    QImage cover(COVER_SIDE, COVER_SIDE, QImage::Format_RGB32);
    for (int y = 0; y < COVER_SIDE; ++y) {
        for (int x = 0; x < COVER_SIDE; ++x)
            cover.setPixel(x, y, qRgb(x, y, x * y / 64));
    }
    cover.save(folder.filePath("cover.jpg"));

    std::vector<quint32> frames(SONG_SECONDS * FRAMES_PER_SECOND);
    QRandomGenerator().fillRange(frames.data(), std::ssize(frames));
    QProcess lame;
    lame.setWorkingDirectory(folder.path());
    lame.start("lame",
               QString("--quiet -r -s 44.1 -q 9 -b 256 --tt Hiss --ti cover.jpg - song.mp3").split(' '));
    lame.write(reinterpret_cast<const char*>(frames.data()), std::ssize(frames) * sizeof(quint32));
    lame.closeWriteChannel();
    require(lame.waitForFinished() && lame.exitCode() == 0, "lame made no song");
    return folder.filePath("song.mp3");
}

// From the tap that picks it until it has played for a second.
double heldBySong(HostKind host, const QString& song) {
    BenchApp app(runFor, host);
    app.play("amp off\n" + PLAYBACK_PANEL.open() + "pick " + song);
    const auto tapUntil = [&](const QString& button, const QString& shown) {
        app.hand().press(app.middleOf(button));
        return longestTurn([&] { app.hand().release(); }, [&] { return app.shows(shown); });
    };
    const double held = std::max({tapUntil("@tapToLoadTrack", "HISS"), tapUntil("@play", "00:01")});
    app.play("expect 05:00 0");
    return held;
}

} // namespace

Rows threadHeld() {
    const SystemClock clock;
    const double sync = heldBySync();
    const QTemporaryDir folder;
    const QString song = recordSong(folder);
    // A phone's song picker and a desktop's player load songs in their own ways.
    const double loading = std::max(heldBySong(HostKind::Android, song), heldBySong(HostKind::Windows, song));
    return {{"the app's thread held by a sync of 100 presets", figure(sync) + " ms", "16 ms", sync <= 16},
            {"the app's thread held by loading a five-minute mp3", figure(loading) + " ms", "16 ms",
             loading <= 16}};
}

} // namespace tessary::bench
