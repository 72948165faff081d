// Why a statement, or the connection itself, failed.
#pragma once

#include <QString>

namespace tessary {

struct SqlError {
    QString message;
    QString details;
    // Where the error arose.
    QString stackTrace;
};

} // namespace tessary
