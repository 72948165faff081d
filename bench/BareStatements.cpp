/*
 * Catches the SQL that the app's connection runs and replays it on a connection of its own. A
 * temporary auto-extension first notes the app's connection in a global, a statement trace then
 * collects the texts while the work runs, and these are prepared for replay as often as wanted. So
 * watchOpening has to come before the constructor.
 */
#include "bench/BareStatements.h"

#include "services/database/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace tessary::bench {
namespace {

sqlite3* appConnection = nullptr;

int noteConnection(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    appConnection = connection;
    return SQLITE_OK;
}

int noteStatement(unsigned, void* texts, void* statement, void*) {
    char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    static_cast<std::vector<std::string>*>(texts)->emplace_back(text);
    sqlite3_free(text);
    return 0;
}

} // namespace

void BareStatements::watchOpening(const std::function<void()>& open) {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(noteConnection));
    open();
    // Taken off before the constructor opens its own connection, which would otherwise replace the
    // app's in appConnection.
    sqlite3_reset_auto_extension();
}

BareStatements::BareStatements(const std::function<void()>& work)
    : _database(Database::filePath().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX) {
    // As safe against a power cut as the app's own connection.
    _database.exec("PRAGMA synchronous = EXTRA");

    std::vector<std::string> texts;
    sqlite3_trace_v2(appConnection, SQLITE_TRACE_STMT, noteStatement, &texts);
    work();
    // Ends the trace while texts still exists, since the callback writes into that local.
    sqlite3_trace_v2(appConnection, 0, nullptr, nullptr);
    for (const std::string& text : texts)
        _statements.emplace_back(_database, text);
}

int BareStatements::run() {
    int rows = 0;
    for (SQLite::Statement& statement : _statements) {
        for (; statement.executeStep(); ++rows) {
            for (int i = 0; i < statement.getColumnCount(); ++i) {
                const SQLite::Column column = statement.getColumn(i);
                column.isText() ? benchmark::DoNotOptimize(column.getText())
                                : benchmark::DoNotOptimize(column.getDouble());
            }
        }
        // Lets the next run step this statement from its first row again.
        statement.reset();
    }
    return rows;
}

} // namespace tessary::bench
