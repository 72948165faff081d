// One numbered change to the database's schema.
#pragma once

#include <string>

namespace tessary {

struct Migration {
    // A single statement.
    std::string sqlStatement;
    // A query that gives 1 when the file already has the change, or nothing.
    std::string appliedWhen;
    int versionNumber = 0;
};

} // namespace tessary
