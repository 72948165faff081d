#include "services/database/Database.h"

#include "core/util/GUID.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/database/MigrationManager.h"
#include "services/database/Migrations.h"

#include <QDir>
#include <QResource>
#include <QSaveFile>

#include <filesystem>

// Naming the resource is what makes the linker take it from a static library. It can't be done in a
// namespace.
static QByteArray myReferenceDbFile() {
    Q_INIT_RESOURCE(database);
    return QResource(":/database/reference.db").uncompressedData();
}

namespace tessary {
namespace {

// SQLite takes these for parts of the file of that name, and would play a journal or a write-ahead log that
// another file or another program left behind into a new file.
void removeCompanions(const QString& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + suffix);
}

// The file appears whole or not at all.
bool writeReferenceDatabase(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    removeCompanions(path);
    const QByteArray bytes = myReferenceDbFile();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// An empty file is taken by SQLite for an empty database, and an earlier build migrated it as far as it
// could. Neither has the device catalogue, which only the reference database brings, so neither can hold
// anything of the user's. A file that can't be read at all is kept as it is.
bool holdsNoLibrary(const QString& path) {
    if (QFileInfo(path).size() == 0)
        return true;
    try {
        SqlSession session(path);
        return session
                   .select("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'device'", {},
                           std::mem_fn(&SqlRow::integer))
                   .at(0) == 0;
    } catch (const SqlException&) {
        return false;
    }
}

// A new file always comes with a new install identifier, so the reference copy waits beside the file until
// the identifier is stored, and only then takes its name: a start cut short anywhere before leaves the next
// start to make the file again. Gives whether there is a file to open.
bool makeAnew(const QString& path) {
    const QString fresh = path + ".new";
    const bool written = writeReferenceDatabase(fresh);
    SecureLocalSettings::SetTessaryAppId(GUID::create());
    removeCompanions(path);
    std::error_code failure;
    if (written)
        std::filesystem::rename(fresh.toStdU16String(), path.toStdU16String(), failure);
    if (!written || failure) {
        trace("ERROR - Failed to write the embedded db file data into the applicationStorageDirectory");
        return false;
    }
    return true;
}

void migrate(const QString& path) {
    try {
        SqlSession session(path);
        MigrationManager manager(session);
        for (const MigrationSource& source : tessaryMigrations)
            manager.addMigration(std::string(source.sql), std::string(source.appliedWhen));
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
    if (holdsNoLibrary(path) && !makeAnew(path))
        return;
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
