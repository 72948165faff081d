// A library slot that was edited in two places. The details are those of the account service's version.
#pragma once

#include "core/enums/PatchConflictStatus.h"

#include <QDateTime>

namespace tessary {

struct PatchConflict {
    int slot = 0;
    QString name;
    QString modifiedUsing;
    QDateTime dateModified;
    PatchConflictStatus status = PatchConflictStatus::UNRESOLVED;
};

} // namespace tessary
