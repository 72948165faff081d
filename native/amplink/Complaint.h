// Tells the user, on standard error, why a piece of hardware can't be used.
#pragma once

#include <QString>

namespace tessary {

// Scans repeat every few seconds, so the same complaint is only made once.
class Complaint {
public:
    void make(const QString& line) {
        if (line != _last)
            qWarning("%s", qUtf8Printable(line));
        _last = line;
    }

private:
    QString _last;
};

} // namespace tessary
