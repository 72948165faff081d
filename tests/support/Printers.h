// Lets a failed expectation show Qt's values as text.
#pragma once

#include <QDateTime>
#include <QString>

#include <ostream>

// It stands in the global namespace beside Qt's type, where GoogleTest finds it by
// argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

// An invalid date would format to an empty string.
inline void PrintTo(const QDateTime& date, std::ostream* out) {
    *out << (date.isValid() ? date.toString(Qt::ISODateWithMs).toStdString() : "no date");
}
