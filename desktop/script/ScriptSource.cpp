/*
 * Hands out a script line by line while the caller's event loop keeps running, so a wait for input
 * doesn't stop other events. Bytes collect in `_unread` until they hold a newline or the input has
 * ended, and only then is a line cut off. When something else quits the loop, the bytes gathered
 * so far stay for the next call.
 */
#include "desktop/script/ScriptSource.h"

#include "desktop/Options.h"

#include <QSocketNotifier>

#include <unistd.h>

namespace tessary {

ScriptSource::ScriptSource(const QString& path) {
    if (path != "-")
        _file.setFileName(path);
    if (!(path == "-" ? _file.open(STDIN_FILENO, QIODevice::ReadOnly) : _file.open(QIODevice::ReadOnly)))
        throw LaunchError("Can't read the script " + path + ": " + _file.errorString());
}

std::optional<QString> ScriptSource::nextLine(QEventLoop& loop) {
    while (!_atEnd && !_unread.contains('\n')) {
        if (!readMore(loop))
            return std::nullopt;
    }
    // A last line without a newline still counts: "a\nb" gives "a", then "b", and then nothing.
    if (_unread.isEmpty())
        return std::nullopt;
    const qsizetype length = _unread.contains('\n') ? _unread.indexOf('\n') + 1 : _unread.size();
    // Decoding only after the cut keeps a UTF-8 character whole when two reads split it.
    const QString line = QString::fromUtf8(_unread.first(length));
    _unread.remove(0, length);
    return line.endsWith('\n') ? line.chopped(1) : line;
}

bool ScriptSource::readMore(QEventLoop& loop) {
    bool readable = false;
    QSocketNotifier notifier(_file.handle(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        readable = true;
        loop.quit();
    });
    loop.exec();
    if (!readable)
        return false;

    // QFile would block until its buffer is full.
    std::array<char, 4096> buffer{};
    const ssize_t count = read(_file.handle(), buffer.data(), buffer.size());
    // A failed read returns -1 and is taken for the end of the script, like the 0 at its real end.
    _atEnd = count <= 0;
    _unread.append(buffer.data(), std::max<ssize_t>(count, 0));
    return true;
}

} // namespace tessary
