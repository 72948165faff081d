// The measurements. Each gives its rows of the table, and throws when the work that it times did not happen.
#pragma once

#include <QString>

#include <vector>

namespace tessary::bench {

struct Row {
    QString what;
    QString measured;
    QString limit;
    // Missing for a side note, which has no limit.
    std::optional<bool> met;
};

using Rows = std::vector<Row>;

// Of the launcher, as a process
Rows launch();
Rows peakMemory();
Rows stillScreen();

// Of the screen
Rows fingerToTransport();
Rows frames();
Rows controlChangeFlood();
Rows memoryAfterRounds();

// Of the database
Rows libraryRead();
Rows librarySave();

// Of slow work
Rows threadHeld();

// Of the desktop's sound, through a sound server
Rows desktopSound();

} // namespace tessary::bench
