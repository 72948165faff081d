/*
 * Runs the opening and the jobs on the worker and turns the exceptions they throw into an
 * `SqlError`, which reaches the caller through the callback.
 */
#include "platform/sql/SqlConnection.h"

namespace tessary {

void SqlConnection::open(const QString& path, Callback<std::optional<SqlError>> done) {
    _worker.run<std::optional<SqlError>>([this, path] { return attempt([&] { _session.emplace(path); }); },
                                         std::move(done));
}

std::optional<SqlError> SqlConnection::attempt(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const SqlException& exception) {
        return exception.error;
    } catch (const std::exception& exception) {
        return SqlError{exception.what()};
    }
}

// Throws within the job when no file was opened, so that `attempt` can report it like any other
// failure.
SqlSession& SqlConnection::session() {
    if (!_session)
        throw SqlException({"The database is not open"});
    return *_session;
}

} // namespace tessary
