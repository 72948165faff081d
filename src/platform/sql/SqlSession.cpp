/*
 * Runs SQL on one connection, compiling each statement once and keeping it by its text. `execute`,
 * `insert` and the start and end of a `transaction` all go through `forEachRow`, which binds the
 * parameters, steps through the rows and rethrows SQLite's errors with the SQL as their place.
 */
#include "platform/sql/SqlSession.h"

#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <map>

namespace tessary {
namespace {

// How long a statement waits for another program to let go of the file.
constexpr int BUSY_TIMEOUT_MS = 1000;

SqlException failure(const SQLite::Exception& exception, const QString& place) {
    return SqlException({exception.what(), exception.getErrorStr(), place});
}

// A null `QString` is stored as NULL, an empty one as empty text. Binding a name without a value
// gives NULL.
void bindParameter(SQLite::Statement& statement, const SqlParameter& parameter) {
    if (const auto* integer = std::get_if<qint64>(&parameter.value))
        statement.bind(parameter.name, std::int64_t{*integer});
    else if (const auto* real = std::get_if<double>(&parameter.value))
        statement.bind(parameter.name, *real);
    else if (const auto* text = std::get_if<QString>(&parameter.value); text && !text->isNull())
        statement.bind(parameter.name, text->toStdString());
    else
        statement.bind(parameter.name);
}

} // namespace

// Each read moves on to the next column, so reads must follow the order of the selected columns.
// NULL reads as 0.
qint64 SqlRow::bigInteger() {
    return _statement.getColumn(_column++).getInt64();
}

double SqlRow::real() {
    return _statement.getColumn(_column++).getDouble();
}

QString SqlRow::text() {
    const SQLite::Column column = _statement.getColumn(_column++);
    // The text is fetched before its size, as SQLite wants it. NULL comes back as a null
    // `QString`, which `bindParameter` turns into NULL again.
    const char* text = column.getText(nullptr);
    return text ? QString::fromUtf8(text, column.getBytes()) : QString();
}

bool SqlRow::atEnd() const {
    return _column == _statement.getColumnCount();
}

struct SqlSession::Connection {
    // Without OPEN_CREATE a missing file is an error, not a new database. OPEN_NOMUTEX means that
    // no two threads may use the connection at once.
    explicit Connection(const QString& path)
        : database(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, BUSY_TIMEOUT_MS) {}

    SQLite::Statement& prepared(std::string_view sql) {
        // Values belong in parameters, since each new text adds an entry for good. A map doesn't
        // move its entries, so a statement in use stays put when a visitor prepares another.
        auto found = statements.find(sql);
        if (found == statements.end())
            found = statements.try_emplace(std::string(sql), database, std::string(sql)).first;
        return found->second;
    }

    // Declared before the statements, so that they are finalized before the database closes.
    SQLite::Database database;
    std::map<std::string, SQLite::Statement, std::less<>> statements;
};

SqlSession::SqlSession(const QString& path) {
    try {
        _connection = std::make_unique<Connection>(path);
    } catch (const SQLite::Exception& exception) {
        throw failure(exception, "opening the file");
    }
    // A commit is the removal of the journal, and only EXTRA waits until that has reached the disk too.
    execute("PRAGMA synchronous = EXTRA");
}

SqlSession::~SqlSession() = default;

int SqlSession::execute(std::string_view sql, const SqlParameters& parameters) {
    forEachRow(sql, parameters, [](SqlRow&) {});
    // Counts the rows of the latest INSERT, UPDATE or DELETE; other statements leave the earlier
    // count standing.
    return _connection->database.getChanges();
}

int SqlSession::insert(std::string_view sql, const SqlParameters& parameters) {
    execute(sql, parameters);
    return static_cast<int>(_connection->database.getLastInsertRowid());
}

void SqlSession::forEachRow(std::string_view sql, const SqlParameters& parameters,
                            const std::function<void(SqlRow&)>& visit) {
    try {
        SQLite::Statement& statement = _connection->prepared(sql);
        // Resets the statement even when the visitor throws, as an unfinished one would keep its
        // lock on the file. A visitor must not run the same SQL, which would share this statement.
        const auto release = qScopeGuard([&] { statement.tryReset(); });
        // Bindings survive a reset, so a parameter left out this time would keep its former value.
        statement.clearBindings();
        for (const SqlParameter& parameter : parameters)
            bindParameter(statement, parameter);
        while (statement.executeStep()) {
            SqlRow row(statement);
            visit(row);
        }
    } catch (const SQLite::Exception& exception) {
        throw failure(exception, QString::fromUtf8(sql.data(), std::ssize(sql)).simplified());
    }
}

void SqlSession::transaction(const std::function<void()>& work) {
    SQLite::Database& database = _connection->database;
    // Autocommit is off inside a transaction. A failed inner call then undoes only its own part,
    // and the exception goes on to the outer work.
    const bool nested = !sqlite3_get_autocommit(database.getHandle());
    // SQLite looks for the latest savepoint of a name, so one name serves any depth.
    execute(nested ? "SAVEPOINT nested" : "BEGIN");
    // After some errors SQLite has already rolled back by itself, so this may fail harmlessly.
    auto rollBack =
        qScopeGuard([&] { database.tryExec(nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK"); });
    work();
    execute(nested ? "RELEASE nested" : "COMMIT");
    // Dismissed only once the commit has succeeded: a COMMIT refused because the file is busy
    // leaves the transaction open, and the guard ends it.
    rollBack.dismiss();
}

} // namespace tessary
