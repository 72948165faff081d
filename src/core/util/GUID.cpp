#include "core/util/GUID.h"

#include "platform/runtime/Runtime.h"

#include <QCryptographicHash>

#include <limits>

namespace tessary::GUID {

QString create(QRandomGenerator& random) {
    static int counter = 0;
    const double number = random.generateDouble() * std::numeric_limits<double>::max();
    return fromSeed(QString::number(Clock::dateTime().toMSecsSinceEpoch()) +
                    Runtime::current().hostDescription().capabilities + QString::number(number, 'g', 17) +
                    QString::number(counter++));
}

QString fromSeed(const QString& seed) {
    QByteArray bytes;
    for (const QChar unit : seed)
        bytes += static_cast<char>(unit.cell());
    QString digits = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper().left(32);
    for (const int groupEnd : {20, 16, 12, 8})
        digits.insert(groupEnd, '-');
    return digits;
}

} // namespace tessary::GUID
