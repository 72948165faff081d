// What all operations share, and the error log's own rows.
#include "services/database/deviceDA.h"

#include "core/util/DateTimeUtil.h"
#include "platform/time/Clock.h"

namespace tessary {
namespace {

// Each read takes the next column, and braces evaluate their members from left to right, so this
// order must match the column list of the SELECT in `getAllLogs`.
Log readLog(SqlRow& row) {
    return {.level = row.text(),
            .message = row.text(),
            .data = row.text(),
            .id = row.integer(),
            .timestamp =
                DateTimeUtil::getUniversalDateTimeString(QDateTime::fromMSecsSinceEpoch(row.bigInteger()))};
}

} // namespace

deviceDA::deviceDA(SqlConnection& openConn, LogSink& log, AmpOutput& amp, const ActivePatchSource& root)
    : _conn(openConn), _log(log), _amp(amp), _root(root) {}

void deviceDA::logError(const QString& logPrefix, const SqlError& error) {
    _log.addLog(LOG_LEVEL_ERROR, logPrefix + error.message, error.stackTrace);
}

void deviceDA::saveLog(const Log& log, QueryResultHandler<> handler) {
    // The time is taken when the job is made, not when it runs, so a wait in the queue doesn't
    // shift it. The entry's own `timestamp` text is not stored.
    const auto job = [log, now = Clock::dateTime().toMSecsSinceEpoch()](SqlSession& db) {
        return db.insert(
            "INSERT INTO log (level, message, data, timestamp) VALUES (:level, :message, :data, :timestamp)",
            {{":level", log.level}, {":message", log.message}, {":data", log.data}, {":timestamp", now}});
    };
    // A failure is not logged, or the log would feed itself.
    const auto done = [handler](const SqlOutcome<int>& outcome) {
        handler({outcome.error ? DBQueryResult::QueryError : DBQueryResult::QueryOK, {}, outcome.error});
    };
    // This goes to the connection directly because `run` would pass a failure to `logError`.
    _conn.run<int>(job, {this, done});
}

void deviceDA::getAllLogs(QueryResultHandler<std::vector<Log>> handler) {
    const auto job = [](SqlSession& db) {
        // Entries of the same millisecond are ordered by id.
        return db.select("SELECT level, message, data, id, timestamp FROM log ORDER BY timestamp, id", {},
                         readLog);
    };
    run("deviceDA.getAllLogs.errorHandler - ", job, handler);
}

void deviceDA::clearLog(const std::vector<Log>& uploaded) {
    // The ids travel as one JSON parameter that `json_each` unpacks into rows, so the statement's
    // text is the same for one entry or a hundred. No handler is given, so the caller learns
    // nothing of the outcome.
    changeRows<NoData>("deviceDA.clearLogErrorHandler - ",
                       "DELETE FROM log WHERE id IN (SELECT value FROM json_each(:ids))",
                       {{":ids", sqlIdList(uploaded, &Log::id)}}, {});
}

} // namespace tessary
