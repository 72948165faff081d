// The app's database file: made from the reference database on the first start, migrated on every start.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/sql/SqlConnection.h"

namespace tessary {

class Database : public EventDispatcher {
public:
    static constexpr EventType<> OPEN{"open"};
    static constexpr EventType<SqlError> ERROR{"error"};

    // In the host's storage directory.
    static QString filePath();

    // One of the two events follows later, unless the file could not be made. A missing or empty file, or one
    // without the catalogue that holds nothing of the user's, is made anew and brings a new install
    // identifier, so `SecureLocalSettings` must exist.
    void initialiseDatabase();

    // Null before `initialiseDatabase`, and when the file could not be made.
    std::unique_ptr<SqlConnection> conn;

private:
    void connectionOpened(const std::optional<SqlError>& error);
};

} // namespace tessary
