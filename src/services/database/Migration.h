// One numbered change to the database's schema.
#pragma once

#include <string>

namespace tessary {

struct Migration {
    // A single statement.
    std::string sqlStatement;
    int versionNumber = 0;
};

} // namespace tessary
