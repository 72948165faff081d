// The lines of a script, from a file or from standard input.
#pragma once

#include <QEventLoop>
#include <QFile>

#include <optional>

namespace tessary {

class ScriptSource {
public:
    // "-" is standard input. Throws a `LaunchError` when the file can't be read.
    explicit ScriptSource(const QString& path);

    bool isStandardInput() const { return _file.fileName().isEmpty(); }
    // Runs `loop` while it waits. Missing at the end, and when something else quits the loop.
    std::optional<QString> nextLine(QEventLoop& loop);

private:
    bool readMore(QEventLoop& loop);

    QFile _file;
    QByteArray _unread;
    bool _atEnd = false;
};

} // namespace tessary
