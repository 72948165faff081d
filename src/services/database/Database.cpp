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

// Every copy of the reference database has the device catalogue. A file without it is missing, empty (which
// SQLite takes for an empty database), a file that an earlier build made of an empty one, or one that lost
// it. A file that can't be read at all is kept as it is.
bool lacksCatalogue(const QString& path) {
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

QString quotedName(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

struct Table {
    QString name;
    bool inReference;
};

// The user's is what the app's tables hold beyond the rows that the reference database brings: presets, with
// their devices and values, that differ from the factory's; known amps; conflicts; tracks, playlists and
// their entries; settings changed from their defaults; and log entries. The catalogue is never the user's,
// nor is a table that the app doesn't know, such as one that another program's write-ahead log brought. What
// can't be compared, such as a table whose columns differ from the reference's, counts as the user's.
bool holdsSomethingOfTheUsers(const QString& path, const QString& referencePath) {
    try {
        SqlSession session(path);
        session.execute("ATTACH DATABASE :path AS reference", {{":path", referencePath}});
        const auto any = [&](const QString& rows) {
            return session
                       .select(("SELECT EXISTS (" + rows + ")").toStdString(), {},
                               std::mem_fn(&SqlRow::integer))
                       .at(0) != 0;
        };
        const std::vector<Table> tables = session.select(
            R"(SELECT main.name, reference.name IS NOT NULL FROM main.sqlite_schema AS main
               LEFT JOIN reference.sqlite_schema AS reference
                   ON reference.type = 'table' AND reference.name = main.name COLLATE NOCASE
               WHERE main.type = 'table' AND main.name NOT LIKE 'sqlite\_%' ESCAPE '\'
                   AND main.name COLLATE NOCASE NOT IN ('device', 'parameter')
                   AND (reference.name IS NOT NULL OR main.name COLLATE NOCASE IN ('log', 'NewPatch')))",
            {}, [](SqlRow& row) {
                return Table{row.text(), row.integer() != 0};
            });
        return std::ranges::any_of(tables, [&](const Table& table) {
            const QString name = quotedName(table.name);
            const QString rows = "SELECT * FROM main." + name;
            return any(rows) && (!table.inReference || any(rows + " EXCEPT SELECT * FROM reference." + name));
        });
    } catch (const SqlException&) {
        return true;
    }
}

// A new file always comes with a new install identifier, so the reference copy waits beside the file until
// the identifier is stored, and only then takes its name: a start cut short anywhere before leaves the next
// start to make the file again. Gives whether there is a file to open.
bool makeAnew(const QString& path) {
    const QString fresh = path + ".new";
    const bool written = writeReferenceDatabase(fresh);
    // Without a reference copy to compare with, a file that holds anything at all is kept.
    if (QFileInfo(path).size() > 0 && (!written || holdsSomethingOfTheUsers(path, fresh))) {
        QFile::remove(fresh);
        return true;
    }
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
    if (lacksCatalogue(path) && !makeAnew(path))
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
