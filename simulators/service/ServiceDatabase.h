// The simulated service's SQLite file: accounts, tokens, presets and the error logs that phones have sent.
#pragma once

#include <QString>

#include <SQLiteCpp/SQLiteCpp.h>

namespace tessary {

// Every failure throws `SQLite::Exception`.
class ServiceDatabase : public SQLite::Database {
public:
    // Makes the folder and the file where they are missing.
    explicit ServiceDatabase(const QString& directory);

    // The statement with the values bound to its parameters, in order.
    template <class... Values>
    std::unique_ptr<SQLite::Statement> query(const char* sql, const Values&... values) {
        auto statement = std::make_unique<SQLite::Statement>(*this, sql);
        int index = 0;
        (statement->bind(++index, bindable(values)), ...);
        return statement;
    }

    // The number of rows changed.
    int run(const char* sql, const auto&... values) { return query(sql, values...)->exec(); }
    bool finds(const char* sql, const auto&... values) { return query(sql, values...)->executeStep(); }

private:
    static std::string bindable(const QString& text) { return text.toStdString(); }
    static std::string bindable(const QByteArray& text) { return text.toStdString(); }
    static std::int64_t bindable(qint64 number) { return number; }
};

// That many random bytes, in hexadecimal.
QByteArray randomHex(int byteCount);

} // namespace tessary
