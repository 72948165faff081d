// A guitar tuning: six strings, each of which captures the readings that lie nearest to it.
#pragma once

#include "core/objects/Note.h"

#include <vector>

namespace tessary {

struct Tuning {
    // An id that is none of the `TUNING_ID_` constants gives a tuning with no name and no strings.
    explicit Tuning(QString id);

    // In the order in which the tuner offers them.
    static std::vector<Tuning> all();

    QString Id;
    QString Name;
    // The lowest string first.
    std::vector<Note> Notes;
};

} // namespace tessary
