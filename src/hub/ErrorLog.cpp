/*
 * Two separate paths meet in the database. `addLog` only queues in memory; `saveLogsInMemory`
 * writes the front entry, and its handler removes that entry and calls it again, so one call
 * drains the queue. `upload` reads the stored entries back, posts them and clears those same
 * entries once the service confirms.
 */
#include "hub/ErrorLog.h"

#include "hub/HubParts.h"
#include "platform/runtime/Trace.h"

namespace tessary {

void ErrorLog::addLog(const QString& level, const QString& message, const QString& data) {
    _errorLogs.push_back({level, message, data});
}

void ErrorLog::saveLogsInMemory() {
    // One write at a time: the handler pops whatever is at the front, so a second write begun
    // meanwhile would save the same entry twice.
    if (_isWriting || _errorLogs.empty() || !_hub.account.patchSyncManager() ||
        _hub.account.isSyncInProgress())
        return;
    _isWriting = true;
    _hub.storage.deviceDAO()->saveLog(_errorLogs.front(), {this, &ErrorLog::saveLogsHandler});
}

void ErrorLog::upload() {
    _hub.storage.deviceDAO()->getAllLogs({this, &ErrorLog::getLogsAndThenPostThemHandler});
}

void ErrorLog::saveLogsHandler(const QueryResult<>& result) {
    _isWriting = false;
    // Logged, it would only wait in the same queue.
    if (!result.ok()) {
        trace(result.error.value_or(SqlError{}).message);
        return;
    }
    // Popped only after a successful write; a failed entry stays at the front for the next call.
    _errorLogs.pop_front();
    saveLogsInMemory();
}

void ErrorLog::getLogsAndThenPostThemHandler(const QueryResult<std::vector<Log>>& logs) {
    if (!logs.ok()) {
        addLog(LOG_LEVEL_ERROR, "ControlPanel.getLogsHandler() - Failed to load ErrorLogs",
               logs.error.value_or(SqlError{}).stackTrace);
        return;
    }
    _posted = logs.data;
    TessaryClient& client = TessaryClient::getInstance();
    client.addEventListener(MyKestraneEvent::EVENT_LOGS_POSTED_OK, this, &ErrorLog::logPostHandler);
    client.addEventListener(MyKestraneEvent::EVENT_LOGS_POSTED_ERROR, this, &ErrorLog::logPostErrorHandler);
    client.postLogs(_posted);
}

void ErrorLog::logPostHandler() {
    TessaryClient::getInstance().removeEventListeners(this);
    // Only the posted entries are handed over, so one saved while the post was under way is not
    // among them.
    _hub.storage.deviceDAO()->clearLog(std::exchange(_posted, {}));
}

void ErrorLog::logPostErrorHandler(const MyKestraneEvent& event) {
    TessaryClient::getInstance().removeEventListeners(this);
    _posted.clear();
    addLog(LOG_LEVEL_INFO, "ControlPanel.logPostErrorHandler", event.ErrorMessage);
}

} // namespace tessary
