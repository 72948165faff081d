// The bare side of a database measurement: the very statements that the app was seen to run, on a plain
// SQLite connection to the same file.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <list>

namespace tessary::bench {

class BareStatements {
public:
    // The last connection that `open` makes is the one that is listened to from then on.
    static void watchOpening(const std::function<void()>& open);

    // Runs `work` and prepares each statement that it caused, with the values written in.
    explicit BareStatements(const std::function<void()>& work);

    // Steps through each statement and fetches each column, but makes nothing of them. Gives the rows read.
    int run();

private:
    SQLite::Database _database;
    std::list<SQLite::Statement> _statements;
};

} // namespace tessary::bench
