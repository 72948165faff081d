// Makes the identifier that names this installation to the account service.
#pragma once

#include <QString>

namespace tessary::GUID {

// Upper-case hexadecimal in groups of 8, 4, 4, 4 and 12.
QString create();
// The identifier that a given seed text leads to.
QString fromSeed(const QString& seed);

} // namespace tessary::GUID
