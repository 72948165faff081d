// An asynchronous connection to an SQLite file, so that no frame waits for the disk.
#pragma once

#include "platform/events/Worker.h"
#include "platform/sql/SqlSession.h"

#include <optional>

namespace tessary {

template <class Result>
struct SqlOutcome {
    Result result{};
    std::optional<SqlError> error;
};

// Jobs run on a worker, each one whole and in the order given, so nothing gets inside another job's
// transaction and no job has to wait for a statement. Destruction finishes the jobs that are still queued.
class SqlConnection {
public:
    // Answers with the error, if there is one.
    void open(const QString& path, Callback<std::optional<SqlError>> done);

    // The job must leave the app's objects alone, and must not hold any: it ends on the worker.
    template <class Result>
    void run(std::function<Result(SqlSession&)> job, Callback<SqlOutcome<Result>> done) {
        _worker.run<SqlOutcome<Result>>(
            [this, job = std::move(job)] {
                SqlOutcome<Result> outcome;
                outcome.error = attempt([&] { outcome.result = job(session()); });
                return outcome;
            },
            std::move(done));
    }

private:
    static std::optional<SqlError> attempt(const std::function<void()>& work);
    SqlSession& session();

    std::optional<SqlSession> _session;
    Worker _worker;
};

} // namespace tessary
