/*
 * Opens the service's SQLite file, sets up its tables, and makes random hexadecimal strings such
 * as the versions of presets.
 */
#include "simulators/service/ServiceDatabase.h"

#include <QDir>

#include <sodium.h>

namespace tessary {
namespace {

// Runs at every start, so a table is made only where it is missing and existing data stays. A
// negative cache size counts in KiB, here 256. CloudLibrary inserts rows by position, so the order
// of the columns must hold.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA cache_size = -256;

    CREATE TABLE IF NOT EXISTS account (
        id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, passwordHash TEXT NOT NULL,
        firstName TEXT, lastName TEXT);
    CREATE TABLE IF NOT EXISTS token (hash TEXT PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS preset (
        account INTEGER, slot INTEGER, version TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (account, slot));
    -- The installations that have confirmed a sync.
    CREATE TABLE IF NOT EXISTS app (account INTEGER, appId TEXT, PRIMARY KEY (account, appId));
    -- The version of a slot that an installation was last told of, and the last one that it has stored.
    CREATE TABLE IF NOT EXISTS delivery (
        account INTEGER, appId TEXT, slot INTEGER, offered TEXT NOT NULL, confirmed TEXT NOT NULL,
        disputed INTEGER NOT NULL, PRIMARY KEY (account, appId, slot));
    CREATE TABLE IF NOT EXISTS errorLog (
        account INTEGER, appId TEXT, level TEXT, message TEXT, data TEXT, timestamp TEXT);
)";

// SQLite creates a missing file but not a missing folder, so the folder comes first.
std::string fileIn(const QString& directory) {
    QDir().mkpath(directory);
    return QDir(directory).filePath("accountService.db").toStdString();
}

} // namespace

ServiceDatabase::ServiceDatabase(const QString& directory)
    : Database(fileIn(directory), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    exec(SCHEMA);
}

// Two digits for each byte: 8 bytes give 16 characters.
QByteArray randomHex(int byteCount) {
    QByteArray bytes(byteCount, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes.toHex();
}

} // namespace tessary
