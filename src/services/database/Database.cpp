#include "services/database/Database.h"

#include "core/util/GUID.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/database/MigrationManager.h"

#include <QDir>
#include <QResource>
#include <QSaveFile>

// Naming the resource is what makes the linker take it from a static library. It can't be done in a
// namespace.
static QByteArray myReferenceDbFile() {
    Q_INIT_RESOURCE(database);
    return QResource(":/database/reference.db").uncompressedData();
}

namespace tessary {
namespace {

// A migration's place in this list is its version, which stored files record: only ever append.
constexpr std::array migrations{
    "DROP TABLE IF EXISTS System",
    "DROP TABLE IF EXISTS Help",
    R"(CREATE TABLE IF NOT EXISTS help (
           atlasName VARCHAR(30) NOT NULL, title VARCHAR(100) NOT NULL,
           screenCount INT NOT NULL DEFAULT 1, displayOrder INT NOT NULL))",
    R"(INSERT INTO help (atlasName, title, screenCount, displayOrder)
       VALUES ('connect', 'Getting Connected', 4, 0), ('preset', 'Using Presets', 4, 1))",
    R"(CREATE TABLE NewPatch (
           rowVersion TEXT, deviceNameLastModified TEXT, uploaded NUMERIC, familyId NUMERIC,
           id INTEGER PRIMARY KEY, name TEXT, description TEXT, artist TEXT, track TEXT, number NUMERIC,
           dateCreated TEXT, dateModified TEXT))",
    R"(INSERT INTO NewPatch (id, name, number, dateCreated, dateModified,
                             rowVersion, deviceNameLastModified, description, artist, track, uploaded, familyId)
       SELECT id, name, number, dateCreated, dateModified, '', '', '', '', '', 1, 48 FROM Patch)",
    "DROP TABLE IF EXISTS patch",
    "ALTER TABLE NewPatch RENAME TO patch",
    R"(CREATE TABLE IF NOT EXISTS log (
           id INTEGER PRIMARY KEY, level VARCHAR(30), message TEXT, data TEXT, timestamp TIMESTAMP NOT NULL))",
    "UPDATE parameter SET name = 'Gate', type = 'Gate' WHERE type = 'Threshold'",
};

// The file appears whole or not at all.
bool writeReferenceDatabase(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    // SQLite would play a journal that an earlier file left behind into the new one.
    QFile::remove(path + "-journal");
    const QByteArray bytes = myReferenceDbFile();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void migrate(const QString& path) {
    try {
        SqlSession session(path);
        MigrationManager manager(session);
        for (const char* source : migrations)
            manager.addMigration(source);
        manager.migrate();
    } catch (const SqlException& exception) {
        trace("Error Migrating Tessary DB - " + exception.error.message);
    }
}

} // namespace

QString Database::filePath() {
    return Runtime::current().hostDescription().storageDirectory + "/varnokDb.db";
}

void Database::initialiseDatabase() {
    const QString path = filePath();
    if (!QFile::exists(path)) {
        const bool written = writeReferenceDatabase(path);
        SecureLocalSettings::SetTessaryAppId(GUID::create());
        if (!written) {
            trace("ERROR - Failed to write the embedded db file data into the applicationStorageDirectory");
            return;
        }
    }
    migrate(path);
    conn = std::make_unique<SqlConnection>();
    conn->open(path, {this, &Database::connectionOpened});
}

void Database::connectionOpened(const std::optional<SqlError>& error) {
    if (error)
        dispatchEvent(ERROR, *error);
    else
        dispatchEvent(OPEN);
}

} // namespace tessary
