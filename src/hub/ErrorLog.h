// The error log: entries collect in memory, go to the database at quiet moments, and from there to the
// service.
#pragma once

#include "core/objects/Log.h"
#include "services/database/DBQueryResult.h"

#include <deque>

namespace tessary {

struct HubParts;
struct MyKestraneEvent;

class ErrorLog : public Owner, public LogSink {
public:
    explicit ErrorLog(HubParts& hub) : _hub(hub) {}

    void addLog(const QString& level, const QString& message, const QString& data) override;
    // One entry at a time, oldest first, until a write fails or a sync starts.
    void saveLogsInMemory();
    // Sends the stored entries, and deletes them once the service has them.
    void upload();

private:
    void saveLogsHandler(const QueryResult<>& result);
    void getLogsAndThenPostThemHandler(const QueryResult<std::vector<Log>>& logs);
    void logPostHandler();
    void logPostErrorHandler(const MyKestraneEvent& event);

    HubParts& _hub;
    std::deque<Log> _errorLogs;
    bool _isWriting = false;
    std::vector<Log> _posted;
};

} // namespace tessary
