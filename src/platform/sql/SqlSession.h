// A synchronous connection to an SQLite file, for one thread at a time.
#pragma once

#include "platform/sql/SqlError.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace SQLite {
class Statement;
}

namespace tessary {

// How everything in a session fails.
struct SqlException : std::runtime_error {
    explicit SqlException(SqlError sqlError)
        : std::runtime_error(sqlError.message.toStdString()), error(std::move(sqlError)) {}

    SqlError error;
};

// A null text is NULL, here and in a row.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;

struct SqlParameter {
    const char* name;
    SqlValue value;
};

using SqlParameters = std::vector<SqlParameter>;

// The records' ids as a single parameter, for `IN (SELECT value FROM json_each(:ids))`.
template <class Record>
QString sqlIdList(const std::vector<Record>& records, int Record::*id) {
    QStringList ids;
    for (const Record& record : records)
        ids << QString::number(record.*id);
    return '[' + ids.join(',') + ']';
}

// One row of a result. Each read takes the next column; NULL reads as 0 or as the null text.
class SqlRow {
public:
    explicit SqlRow(const SQLite::Statement& statement) : _statement(statement) {}

    int integer() { return static_cast<int>(bigInteger()); }
    qint64 bigInteger();
    double real();
    QString text();
    bool atEnd() const;

private:
    const SQLite::Statement& _statement;
    int _column = 0;
};

// Each statement is prepared once and kept, so values belong in parameters, never in its text.
class SqlSession {
public:
    // Opens for reading and writing. A missing file is an error.
    explicit SqlSession(const QString& path);
    ~SqlSession();

    // Returns how many rows changed.
    int execute(std::string_view sql, const SqlParameters& parameters = {});
    // Returns the new row's id.
    int insert(std::string_view sql, const SqlParameters& parameters);
    void forEachRow(std::string_view sql, const SqlParameters& parameters,
                    const std::function<void(SqlRow&)>& visit);

    // What `read` makes of each row.
    template <class Read>
    auto select(std::string_view sql, const SqlParameters& parameters, Read read) {
        std::vector<std::invoke_result_t<Read, SqlRow&>> records;
        forEachRow(sql, parameters, [&](SqlRow& row) { records.push_back(read(row)); });
        return records;
    }

    // Keeps all of the work or, when it throws or can't be committed, none. Transactions may nest; what the
    // outermost one has committed survives a power cut.
    void transaction(const std::function<void()>& work);

private:
    struct Connection;

    std::unique_ptr<Connection> _connection;
};

} // namespace tessary
