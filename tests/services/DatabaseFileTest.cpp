/*
 * Starts the app's database on files in many states and checks whether each is made anew, migrated
 * further or kept. The tests prepare a file by SQL or raw bytes, let start() run one whole life of
 * the database, then read the file back through connections of their own. A file made anew has to
 * equal a stored listing and comes with a new install identifier, while a kept file leaves the
 * identifier alone. That is why many tests set it to "old" first. Other tests run the migration
 * manager directly, to make a single migration fail.
 */
#include "services/database/MigrationManager.h"
#include "services/database/Migrations.h"
#include "tests/support/DatabaseTest.h"

#include <QResource>

// Qt's resource macro can't be used in a namespace.
static QByteArray referenceDatabase() {
    // Registers the resource by hand, because a linker may drop the registration of one that sits
    // in a static library. Repeated calls do no harm.
    Q_INIT_RESOURCE(database);
    return QResource(":/database/reference.db").uncompressedData();
}

namespace tessary::test {
namespace {

// What a migration could change in a file: the declaration of everything in it, the rows of the tables that
// the migrations make or write, and how many rows each of the others holds.
std::string contentsOfFile() {
    // The comparison is exact in its case, so a table that came out as "Patch" would be counted
    // and not listed, and the texts would differ.
    const QStringList migrated{"help", "log", "migration", "parameter", "patch"};
    QStringList lines = sql("SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    for (const QString& table : sql("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")) {
        if (migrated.contains(table))
            lines << table + ":" << sql("SELECT * FROM " + table + " ORDER BY rowid");
        else
            lines << table + ": " + sql("SELECT count(*) FROM " + table).at(0) + " rows";
    }
    return lines.join('\n').toStdString() + '\n';
}

// What the first start makes, as installations have always had it.
std::string contentsOfANewFile() {
    QFile file(TESSARY_SOURCE_DIR "/tests/services/NewDatabase.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

class DatabaseFile : public PlatformTest {
protected:
    // Starts and stops the app's database, and tells which events came.
    QStringList start() {
        // Declared before the database, so the list outlives the listeners that write to it. The
        // database goes at the end of the function, before a test looks at the file.
        QStringList events;
        Database database;
        database.addEventListener(Database::OPEN, this, [&] { events << "open"; });
        database.addEventListener(Database::ERROR, this,
                                  [&](const SqlError& error) { events << error.message; });
        database.initialiseDatabase();
        // Events must not come from within the call. They arrive once the clock settles.
        EXPECT_THAT(events, IsEmpty());
        clock.settle();
        return events;
    }

    static void writeFile(const QByteArray& contents) {
        QFile file(Database::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // The two files that a first start makes anew: none at all, or an empty one.
    static void noFileOrAnEmptyOne(bool empty) {
        QFile::remove(Database::filePath());
        if (empty)
            writeFile("");
    }

    // The file is as a first start makes it, with an install identifier other than the "old" one of before.
    static void expectANewFileWithANewId() {
        EXPECT_EQ(contentsOfFile(), contentsOfANewFile());
        EXPECT_NE(SecureLocalSettings::GetTessaryAppId(), "old");
    }

    // A source's place in the list is its version, so a list has to begin with version 0 even
    // where the first ones are already applied.
    static void migrate(const std::vector<std::string>& sources) {
        SqlSession session(Database::filePath());
        MigrationManager manager(session);
        for (const std::string& source : sources)
            manager.addMigration(source);
        manager.migrate();
    }

    // As a build that kept a migration apart from its record left the file when the record failed: the
    // versions before this one applied and recorded, and this one's change made.
    static void leaveHalfMigrated(std::size_t version) {
        // For version 2, the manager applies and records 0 and 1, and then the SQL of 2 runs by
        // itself, without a record.
        writeFile(referenceDatabase());
        std::vector<std::string> before;
        for (std::size_t applied = 0; applied < version; ++applied)
            before.emplace_back(tessaryMigrations.at(applied).sql);
        migrate(before);
        sql(QString::fromUtf8(tessaryMigrations.at(version).sql));
    }

    // What a session of another program leaves beside its file when it ends unfinished: a write-ahead log
    // with a table of a hundred rows, and its index.
    void leaveAnotherProgramsLog() {
        const QString other = dataFolder.filePath("other.db");
        QFile(other).open(QIODevice::WriteOnly);
        SqlSession session(other);
        session.execute("PRAGMA journal_mode = WAL");
        session.execute("CREATE TABLE notes (note TEXT)");
        session.execute(R"(
            WITH RECURSIVE counted (count) AS (SELECT 1 UNION ALL SELECT count + 1 FROM counted WHERE count < 100)
            INSERT INTO notes SELECT 'a note of another program' FROM counted)");
        // The session has to be open still: SQLite folds the log into its file and deletes both
        // extras when the last connection closes. The old files go first, because QFile::copy
        // doesn't overwrite.
        for (const QString suffix : {"-wal", "-shm"}) {
            QFile::remove(Database::filePath() + suffix);
            ASSERT_TRUE(QFile::copy(other + suffix, Database::filePath() + suffix));
        }
    }

    // Stands for a kill: the app ends as it stores the install identifier, before the store has it.
    struct KilledWhileStoringTheInstallId {};
    struct KillableSecretStore : MemorySecretStore {
        void setItem(const QString& key, const QByteArray& value) override {
            // The exchange resets the flag as it reads it, so just one write fails and the next
            // start can store its identifier.
            if (std::exchange(killAtNextWrite, false))
                throw KilledWhileStoringTheInstallId{};
            MemorySecretStore::setItem(key, value);
        }

        bool killAtNextWrite = false;
    };

    // Has to come before the settings, which are built on it.
    KillableSecretStore secrets;
    SecureLocalSettings secureSettings{secrets};
};

TEST_F(DatabaseFile, TheFirstStartMakesAndMigratesItAndRenewsTheInstallId) {
    SecureLocalSettings::SetTessaryAppId("old");
    EXPECT_THAT(start(), ElementsAre("open"));

    EXPECT_TRUE(QFile::exists(dataFolder.filePath("varnokDb.db")));
    // The length of a UUID written with its hyphens.
    EXPECT_EQ(SecureLocalSettings::GetTessaryAppId().size(), 36);
    EXPECT_THAT(sql("SELECT group_concat(version), max(appliedOn) FROM migration"),
                ElementsAre("0,1,2,3,4,5,6,7,8,9|1614935223000"));
    EXPECT_THAT(sql("SELECT * FROM patch WHERE id = 1"),
                ElementsAre("||1|48|1|First Light||||0|2020-1-1T12:00:00+00:00|2020-1-1T12:00:00+00:00"));
    EXPECT_THAT(sql("SELECT DISTINCT name, type FROM parameter WHERE midiCode = 83"),
                ElementsAre("Gate|Gate"));
}

TEST_F(DatabaseFile, AMissingOrEmptyFileIsMadeWithTheTablesAndRowsThatInstallationsHaveAlwaysHad) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty file" : "no file");
        noFileOrAnEmptyOne(empty);
        SecureLocalSettings::SetTessaryAppId("old");

        EXPECT_THAT(start(), ElementsAre("open"));
        expectANewFileWithANewId();
    }
}

TEST_F(DatabaseFile, AnEmptyFileThatAnEarlierStartMigratedAsFarAsItCouldIsMadeAnew) {
    writeFile("");
    std::vector<std::string> sources;
    for (const MigrationSource& source : tessaryMigrations)
        sources.emplace_back(source.sql);
    // Version 5 is the first that fails on a file without the reference tables. Those before it
    // stay recorded, so the file is no longer empty when the app starts.
    EXPECT_THROW(migrate(sources), SqlException);
    ASSERT_THAT(sql("SELECT group_concat(version) FROM migration"), ElementsAre("0,1,2,3,4"));

    EXPECT_THAT(start(), ElementsAre("open"));
    EXPECT_EQ(contentsOfFile(), contentsOfANewFile());
}

TEST_F(DatabaseFile, AStaleLogOfAnotherProgramIsNotPlayedIntoANewFile) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty file" : "no file");
        noFileOrAnEmptyOne(empty);
        leaveAnotherProgramsLog();

        EXPECT_THAT(start(), ElementsAre("open"));
        EXPECT_EQ(contentsOfFile(), contentsOfANewFile());
        EXPECT_THAT(sql("PRAGMA integrity_check"), ElementsAre("ok"));
        EXPECT_FALSE(QFile::exists(Database::filePath() + "-wal"));
    }
}

// A file without the catalogue never came whole from the reference database. It is made anew when all that it
// holds came from there or belongs to another program; a row of the user's keeps it.
TEST_F(DatabaseFile, AFileWithoutTheCatalogueIsKeptWhenItHoldsAnythingOfTheUsers) {
    // Each case changes one thing in a reference file that has lost its device table, then reads
    // that thing back after the start.
    struct Case {
        const char* what;
        std::vector<QString> statements;
        QString check;
        const char* found;
    };
    const std::vector<Case> cases{
        {"an edited preset",
         {"UPDATE Patch SET name = 'Mine' WHERE id = 1"},
         "SELECT name FROM patch WHERE id = 1",
         "Mine"},
        {"a preset's edited sound",
         {"UPDATE patchParameter SET value = 99 WHERE id = 5"},
         "SELECT value FROM patchParameter WHERE id = 5",
         "99.0"},
        {"a known amp",
         {"INSERT INTO amp VALUES ('ZARN', 'USB', 'zarn-1', 1614935223000)"},
         "SELECT uid FROM amp",
         "zarn-1"},
        {"a track",
         {"INSERT INTO track (id, type, track, path) VALUES (1, 'mp3', 'Riff', '/music/riff.mp3')"},
         "SELECT track FROM track",
         "Riff"},
        {"a renamed playlist",
         {"UPDATE playlist SET name = 'Gig' WHERE id = 1"},
         "SELECT name FROM playlist",
         "Gig"},
        {"a log entry",
         {"CREATE TABLE log (id INTEGER PRIMARY KEY, level, message, data, timestamp NOT NULL)",
          "INSERT INTO log VALUES (1, 'Error', 'It broke', '', 1614935223000)"},
         "SELECT message FROM log",
         "It broke"},
        {"a conflict",
         {"INSERT INTO patchConflict VALUES (3, 'Mine', 'Other Phone', '2021-3-5T12:00:00+00:00', 0)"},
         "SELECT name FROM patchConflict",
         "Mine"},
        {"a changed setting",
         {"UPDATE setting SET intValue = 500 WHERE name = 'controlDelay'"},
         "SELECT intValue FROM setting WHERE name = 'controlDelay'",
         "500"},
    };
    for (const Case& kept : cases) {
        SCOPED_TRACE(kept.what);
        writeFile(referenceDatabase());
        sql("DROP TABLE device");
        for (const QString& statement : kept.statements)
            sql(statement);
        SecureLocalSettings::SetTessaryAppId("old");

        EXPECT_THAT(start(), ElementsAre("open"));
        EXPECT_THAT(sql(kept.check), ElementsAre(kept.found));
        // The table is still missing and the identifier still old, so the file was migrated as it
        // stood and not replaced.
        EXPECT_THAT(sql("SELECT name FROM sqlite_schema WHERE name = 'device'"), IsEmpty());
        EXPECT_EQ(SecureLocalSettings::GetTessaryAppId(), QString("old"));
    }

    // The same damage, but with rows that are not the app's. The identifier is still "old" from
    // the last case, so its renewal can be seen.
    writeFile(referenceDatabase());
    sql("DROP TABLE device");
    sql("CREATE TABLE notes (note TEXT)");
    sql("INSERT INTO notes VALUES ('a note of another program')");
    EXPECT_THAT(start(), ElementsAre("open"));
    expectANewFileWithANewId();
}

TEST_F(DatabaseFile, AFirstStartKilledAsItStoresTheInstallIdLeavesTheNextToMakeTheFile) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty file" : "no file");
        noFileOrAnEmptyOne(empty);
        SecureLocalSettings::SetTessaryAppId("old");
        secrets.killAtNextWrite = true;
        EXPECT_THROW(start(), KilledWhileStoringTheInstallId);
        // The identifier is stored before the file gets its contents. The other way round, the
        // next start would find a whole file, take it for an existing installation and keep the
        // old identifier. A missing file has size 0 here too.
        EXPECT_EQ(QFileInfo(Database::filePath()).size(), 0);

        EXPECT_THAT(start(), ElementsAre("open"));
        expectANewFileWithANewId();
    }
}

TEST_F(DatabaseFile, AFileLeftWithAMigrationsChangeButNotItsRecordComesUpWhole) {
    for (std::size_t version = 0; version < tessaryMigrations.size(); ++version) {
        SCOPED_TRACE("the change of version " + std::to_string(version));
        leaveHalfMigrated(version);

        EXPECT_THAT(start(), ElementsAre("open"));
        EXPECT_EQ(contentsOfFile(), contentsOfANewFile());
    }
}

TEST_F(DatabaseFile, ALaterStartChangesNothingEvenIfTheClockWasSetBack) {
    start();
    const QString installId = SecureLocalSettings::GetTessaryAppId();
    sql("UPDATE patch SET artist = 'Me' WHERE id = 1");
    // Version 9 now has the earliest time and version 0 the latest, so a start that took the
    // latest record for the last version would run the others again.
    sql("UPDATE migration SET appliedOn = 1000 - version");

    EXPECT_THAT(start(), ElementsAre("open"));
    EXPECT_THAT(sql("SELECT artist FROM patch WHERE id = 1"), ElementsAre("Me"));
    EXPECT_THAT(sql("SELECT name FROM sqlite_schema WHERE name = 'NewPatch'"), IsEmpty());
    EXPECT_EQ(SecureLocalSettings::GetTessaryAppId(), installId);
}

TEST_F(DatabaseFile, AFailedMigrationEndsThePassAndTheNextStartGoesOnFromThere) {
    writeFile(referenceDatabase());
    sql("DROP TABLE Patch");
    // A failed migration doesn't keep the database from opening. Version 5 needs the dropped
    // table, so the records end at 4.
    EXPECT_THAT(start(), ElementsAre("open"));
    EXPECT_THAT(sql("SELECT group_concat(version) FROM migration"), ElementsAre("0,1,2,3,4"));

    // With the table back, the next start runs 5 to 9, which makes ten records.
    sql("CREATE TABLE Patch (id, name, number, dateCreated, dateModified)");
    start();
    EXPECT_THAT(sql("SELECT count(*) FROM migration UNION ALL SELECT count(*) FROM help"),
                ElementsAre("10", "2"));
}

TEST_F(DatabaseFile, AMigrationIsLostWithItsRecordAndVersionsCompareAsNumbers) {
    start();
    // Versions 0 to 9 are recorded by the start above, so their sources may be empty. Just 10 and
    // 11 are new. As text, "10" would sort before "9" and be skipped.
    const std::vector<std::string> twelve{
        "", "", "", "", "", "", "", "", "", "", "CREATE TABLE ten (a)", "CREATE TABLE eleven (a)"};
    // Refuses the record of version 11 after its change has run, so its table has to vanish with
    // the record while that of 10 stays.
    sql(R"(CREATE TRIGGER refusal BEFORE INSERT ON migration WHEN new.version = '11'
           BEGIN SELECT raise(ABORT, 'refused'); END)");
    EXPECT_THROW(migrate(twelve), SqlException);
    const QString added = "SELECT name FROM sqlite_schema WHERE name IN ('ten', 'eleven')";
    EXPECT_THAT(sql(added), ElementsAre("ten"));

    sql("DROP TRIGGER refusal");
    // Runs 11 alone. If 10 ran again, it would fail, as its table exists.
    migrate(twelve);
    EXPECT_THAT(sql(added), ElementsAre("ten", "eleven"));
}

TEST_F(DatabaseFile, AMigrationThatFillsTheDiskFailsWithThatError) {
    start();
    SqlSession session(Database::filePath());
    const QString pages = sql("PRAGMA page_count").at(0);
    // The limit belongs to this connection, not to the file, so the manager has to work on the
    // same session. At the present page count the file can't grow.
    session.execute(("PRAGMA max_page_count = " + pages).toStdString());
    MigrationManager manager(session);
    for (int version = 0; version < 10; ++version)
        manager.addMigration("");
    manager.addMigration("CREATE TABLE recordings (sound BLOB)");
    manager.addMigration("INSERT INTO recordings VALUES (zeroblob(100000))");
    try {
        manager.migrate();
        ADD_FAILURE() << "The pass went through";
    } catch (const SqlException& exception) {
        // SQLite may roll a transaction back by itself when the disk is full, and a second
        // rollback then fails with a message of its own. The first error is the one that has to
        // come through.
        EXPECT_EQ(exception.error.message, "database or disk is full");
    }
}

TEST_F(DatabaseFile, ADamagedFileIsReportedAndKept) {
    writeFile(QByteArray(5000, 'x'));
    // The error comes without an "open", and unlike an empty file this one is not replaced.
    EXPECT_THAT(start(), ElementsAre("file is not a database"));
    EXPECT_EQ(QFile(Database::filePath()).size(), 5000);
}

TEST_F(DatabaseFile, NothingOpensWhenTheFileCannotBeMade) {
    // /dev/null is not a folder, so no file can be made below it. The start then gives neither
    // event, but an identifier is there all the same.
    phone = Phone(HostKind::Android, "Test Phone", "/dev/null/data");
    EXPECT_THAT(start(), IsEmpty());
    EXPECT_NE(SecureLocalSettings::GetTessaryAppId(), "");
}

} // namespace
} // namespace tessary::test
