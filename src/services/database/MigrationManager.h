// Brings a database up to date by applying the migrations that it has not had yet.
#pragma once

#include "platform/sql/SqlSession.h"
#include "services/database/Migration.h"

namespace tessary {

class MigrationManager {
public:
    explicit MigrationManager(SqlSession& sqlConnection) : _sqlConnection(sqlConnection) {}

    // Versions count from 0 in the order of adding. Where `appliedWhen` gives 1, only the record is written.
    void addMigration(std::string source, std::string appliedWhen = {});

    // A migration and its record are kept or lost together. The first failure ends the pass and is thrown;
    // the migrations before it stay, unless a full disk made SQLite roll back the whole pass.
    void migrate();

private:
    // Gives the first failure; the migrations before it are to be committed.
    std::exception_ptr applyPending();
    int lastAppliedVersion();
    bool alreadyHas(const Migration& migration);
    void apply(const Migration& migration);

    SqlSession& _sqlConnection;
    std::vector<Migration> _migrations;
};

} // namespace tessary
