// One entry of the error log, and the way to add one.
#pragma once

#include <QString>

namespace tessary {

struct Log {
    QString level;
    QString message;
    // Extra detail; null for none.
    QString data;
    // These two come with the row: an entry that is still in memory has neither.
    int id = 0;
    QString timestamp;
};

class LogSink {
public:
    virtual ~LogSink() = default;

    virtual void addLog(const QString& level, const QString& message, const QString& data) = 0;
};

} // namespace tessary
