// Makes the identifier that names this installation to the account service.
#pragma once

#include <QRandomGenerator>
#include <QString>

namespace tessary::GUID {

// Upper-case hexadecimal in groups of 8, 4, 4, 4 and 12. Each call differs from the one before, even with the
// same time and the same random number.
QString create(QRandomGenerator& random = *QRandomGenerator::system());
// The identifier that a given seed text leads to.
QString fromSeed(const QString& seed);

} // namespace tessary::GUID
