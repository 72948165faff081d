#include "services/database/MigrationManager.h"

#include "platform/time/Clock.h"

namespace tessary {

void MigrationManager::addMigration(std::string source, std::string appliedWhen) {
    _migrations.push_back({std::move(source), std::move(appliedWhen), static_cast<int>(_migrations.size())});
}

void MigrationManager::migrate() {
    std::exception_ptr failure;
    try {
        // The pass holds up the start, so its migrations share one wait for the disk.
        _sqlConnection.transaction([&] { failure = applyPending(); });
    } catch (const SqlException&) {
        // After a full disk SQLite may have rolled the whole pass back by itself, and then the commit fails
        // as well, with an error that doesn't say why.
        if (!failure)
            throw;
    }
    if (failure)
        std::rethrow_exception(failure);
}

std::exception_ptr MigrationManager::applyPending() {
    // The file keeps the text as it is written here.
    _sqlConnection.execute(R"(
            CREATE TABLE IF NOT EXISTS migration (
                version varchar(32) NOT NULL PRIMARY KEY, appliedOn timestamp NOT NULL))");
    const int lastApplied = lastAppliedVersion();
    try {
        for (const Migration& migration : _migrations) {
            if (migration.versionNumber > lastApplied)
                apply(migration);
        }
    } catch (const SqlException&) {
        return std::current_exception();
    }
    return nullptr;
}

// By number, not by time: the phone's clock may have been set back between two migrations.
int MigrationManager::lastAppliedVersion() {
    return _sqlConnection.select("SELECT ifnull(max(CAST(version AS INTEGER)), -1) FROM migration", {},
                                 std::mem_fn(&SqlRow::integer))[0];
}

// A build that kept a migration apart from its record may have left the change without the record.
bool MigrationManager::alreadyHas(const Migration& migration) {
    return !migration.appliedWhen.empty() &&
           _sqlConnection.select(migration.appliedWhen, {}, std::mem_fn(&SqlRow::integer)).at(0) != 0;
}

void MigrationManager::apply(const Migration& migration) {
    _sqlConnection.transaction([&] {
        if (!alreadyHas(migration))
            _sqlConnection.execute(migration.sqlStatement);
        _sqlConnection.execute(
            "INSERT INTO migration (version, appliedOn) VALUES (:version, :appliedOn)",
            {{":version", migration.versionNumber}, {":appliedOn", Clock::dateTime().toMSecsSinceEpoch()}});
    });
}

} // namespace tessary
