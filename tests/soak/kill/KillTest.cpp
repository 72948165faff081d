/*
 * Runs the app as a separate victim process, stops it by a kill or by a limit on file size, and
 * then checks what its data folder holds. The tests keep a model of the library that should be
 * there, built from what the victim printed or the other phone saved, and compare it with a copy
 * of the database. A spared run has to come before the first kill, because its duration sets the
 * span in which kills fall. The last run on a folder is spared too, and has to put right whatever
 * the blows left.
 */
#include "platform/secrets/EncryptedStore.h"
#include "tests/soak/Dice.h"
#include "tests/soak/OtherPhone.h"
#include "tests/soak/StoredLibrary.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/TestService.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <iostream>
#include <thread>

namespace tessary::test {
namespace {

using testing::AnyOf;
using testing::Contains;

// The tests are instantiated with the last two only. Spared is for the runs within a test that
// must get through.
enum class Fate { Spared, Killed, DiskFull };

// The moment of a kill is not the same in two runs, but what is checked holds for every moment.
class Interrupted : public DatabaseTest, public testing::WithParamInterface<Fate> {
protected:
    void TearDown() override {
        DatabaseTest::TearDown();
        std::cout << "count: " << (GetParam() == Fate::Killed ? "kills " : "full disks ") << _blows << '\n'
                  << "count: of those, inside a transaction " << _journalsLeft << '\n';
        // Otherwise the folder would be deleted along with its object, and the evidence with it.
        folder->setAutoRemove(!HasFailure());
        if (HasFailure())
            std::cout << "The data folder is kept: " << folder->path().toStdString() << '\n';
    }

    // Gives the lines that the victim printed.
    QStringList run(const QString& task, Fate fate, int round = 0) {
        // For a full disk, a size limit follows as the fifth argument. It is drawn below 10, 50 or
        // 110 percent of the original database's size: with 400 KB, below 40, 200 or 440 KB.
        QStringList arguments{task, folder->path(), service.address(), QString::number(round)};
        // Small sizes stop the journal too, large ones only the last pages of the database.
        if (fate == Fate::DiskFull)
            arguments << QString::number(dice.below(dice.pick({1, 5, 11}) * _databaseSize / 10));
        QProcess victim;
        victim.start(TESSARY_VICTIM, arguments);
        // The first output is "begin", so neither the process's launch nor its preparations count
        // towards the time measured.
        victim.waitForReadyRead(-1);
        QElapsedTimer sinceBegin;
        sinceBegin.start();
        if (fate == Fate::Killed) {
            // This is a random part of what the last spared run took. Without such a run the time
            // is zero, and the kill would come at once.
            std::this_thread::sleep_for(dice.fraction() * _timeNeeded);
            victim.kill();
        }
        QByteArray output = victim.readAll();
        // A killed victim never prints "end". The wait then fails once its output is closed, which
        // ends the loop.
        while (!output.endsWith("end\n") && victim.waitForReadyRead(-1))
            output += victim.readAll();
        if (fate == Fate::Spared)
            _timeNeeded = std::chrono::nanoseconds(sinceBegin.nsecsElapsed());
        victim.waitForFinished(-1);

        // A kill may come too late and find a normal exit, which is fine. A full disk is no excuse
        // for a crash or an error code.
        const bool endedWell = victim.exitStatus() == QProcess::NormalExit && victim.exitCode() == 0;
        EXPECT_TRUE(endedWell || (fate == Fate::Killed && victim.exitCode() == SIGKILL))
            << victim.readAllStandardError().toStdString();
        _blows += fate != Fate::Spared;
        // SQLite removes its rollback journal when a transaction ends, so one that is still there
        // shows that the victim was stopped inside a transaction.
        _journalsLeft += QFile::exists(databasePath() + "-journal");
        return QString(output).split('\n');
    }

    QString databasePath() const { return folder->filePath("varnokDb.db"); }

    // Reads a copy, which leaves a half-done transaction for the app's next start to deal with.
    StoredLibrary stored() const {
        const QTemporaryDir copy;
        // SQLite looks for the journal beside the database, under the same name plus "-journal",
        // so both copies need matching names. If there is no journal, the second copy just fails.
        for (const QString suffix : {"", "-journal"})
            QFile::copy(databasePath() + suffix, copy.filePath("copy" + suffix));
        return readStoredLibrary(copy.filePath("copy"));
    }

    // In the victim's encrypted store.
    QString storedInstallId() const {
        NoKeychain keychain;
        EncryptedStore store(folder->path(), keychain);
        const SecureLocalSettings settings(store);
        return SecureLocalSettings::GetTessaryAppId();
    }

    void storeInstallId(const QString& id) const {
        NoKeychain keychain;
        EncryptedStore store(folder->path(), keychain);
        const SecureLocalSettings settings(store);
        SecureLocalSettings::SetTessaryAppId(id);
    }

    // The victim and the other phone begin a name with the slot whose sound they have copied.
    StoredPreset presetNamed(const QString& name) const {
        // "58 in round 1" gives 58, and so the sound that slot 58 had at first.
        return {name, factory.at(name.section(' ', 0, 0).toInt()).sound};
    }

    const int rounds = soakRounds(3);
    Dice dice;
    TestService service{clock};
    OtherPhone otherPhone{clock, service.address()};
    const StoredLibrary factory = readStoredLibrary(Database::filePath());
    // Optional so that a test can replace it with a fresh, empty folder; the old one is deleted
    // then.
    std::optional<QTemporaryDir> folder{std::in_place};

private:
    const qint64 _databaseSize = QFileInfo(Database::filePath()).size();
    std::chrono::nanoseconds _timeNeeded{};
    int _blows = 0;
    int _journalsLeft = 0;
};

TEST_P(Interrupted, TheFirstStartIsMadeUpForByTheNext) {
    run("start", Fate::Spared);
    const QString form = "SELECT sql FROM sqlite_schema WHERE sql NOT NULL UNION ALL SELECT title FROM help";
    for (int round = 1; round <= rounds && !HasFailure(); ++round) {
        folder.emplace();
        // An identifier from before, which a new file must not keep.
        storeInstallId("old");
        // Both starts use the same folder, so the second finds whatever the first got done.
        run("start", GetParam());
        run("start", Fate::Spared);
        EXPECT_EQ(stored(), factory);
        EXPECT_NE(storedInstallId(), "old");
        EXPECT_THAT(SqlSession(databasePath()).select(form.toStdString(), {}, std::mem_fn(&SqlRow::text)),
                    testing::ElementsAreArray(sql(form)));
    }
}

// The model takes over a save that was reported as saved. If the victim died before reporting
// either way, the save may or may not be there, and the model follows what is found. A save
// reported as failed must have left the slot as it was.
TEST_P(Interrupted, ASaveIsWhollyThereOrNotAtAllAndAsItWasReported) {
    run("log-in", Fate::Spared);
    StoredLibrary expected = factory;
    for (int round = 0; round <= rounds && !HasFailure(); ++round) {
        const QStringList lines = run("save", round == 0 ? Fate::Spared : GetParam(), round);
        const StoredLibrary found = stored();
        for (const QString& line : lines.filter("saving:")) {
            const int slot = line.section(':', 1, 1).toInt();
            const StoredPreset saved = presetNamed(line.section(':', 2));
            // From "saving:3:59 in round 1", mid(6) leaves ":3:59 in round 1", which is looked up
            // with "saved" or "failed" before it.
            const auto was = [&](const QString& word) { return lines.contains(word + line.mid(6)); };
            if (was("saved") || (!was("failed") && found.at(slot) == saved))
                expected[slot] = saved;
        }
        EXPECT_EQ(found, expected);
    }
    // Guards against a test that passes because no save ever worked.
    EXPECT_NE(expected, factory);
    EXPECT_THAT(run("sync", Fate::Spared), Contains("synced"));
    EXPECT_EQ(stored(), expected);
}

TEST_P(Interrupted, ASyncLeavesEachPresetOldOrNewAndTheNextBringsTheRest) {
    run("log-in", Fate::Spared);
    const PatchList sounds = readLibrary();
    StoredLibrary inTheCloud = factory;
    StoredLibrary before = factory;
    for (int round = 0; round <= rounds && !HasFailure(); ++round) {
        std::vector<PatchVM> changes;
        // Even rounds change slots 0, 2 to 18 and odd rounds 1, 3 to 19. What an interrupted sync
        // has missed therefore stays due in the next round, beside the new changes.
        for (int slot = round % 2; slot < 20; slot += 2) {
            const int source = dice.below(std::ssize(sounds));
            inTheCloud[slot] = presetNamed(QString("%1 in round %2").arg(source).arg(round));
            changes.push_back(OtherPhone::copyOf(*sounds[source], slot, inTheCloud[slot].name));
        }
        otherPhone.saves(changes);

        const bool synced = run("sync", round == 0 ? Fate::Spared : GetParam()).contains("synced");
        const StoredLibrary found = stored();
        // After a reported success both choices are the same, so an old preset is accepted only if
        // the sync did not finish.
        for (std::size_t slot = 0; slot < found.size(); ++slot)
            EXPECT_THAT(found[slot], AnyOf(inTheCloud[slot], synced ? inTheCloud[slot] : before[slot]));
        before = found;
    }
    EXPECT_THAT(run("sync", Fate::Spared), Contains("synced"));
    EXPECT_EQ(stored(), inTheCloud);
}

// The names go by position, so they must follow the order of the values.
INSTANTIATE_TEST_SUITE_P(, Interrupted, testing::Values(Fate::Killed, Fate::DiskFull),
                         [](const auto& fate) { return fate.index == 0 ? "Killed" : "DiskFull"; });

} // namespace
} // namespace tessary::test
