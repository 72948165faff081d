// The conflicts between the library and the account service, one row for each slot.
#include "core/util/DateTimeUtil.h"
#include "services/database/deviceDA.h"

namespace tessary {
namespace {

// The text is local time and carries no zone: 12:00:00 UTC on a phone two hours ahead is stored as
// 14:00:00. An invalid date gives a default `SqlValue`.
SqlValue storedDate(const QDateTime& date) {
    return date.isValid() ? SqlValue(date.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss")) : SqlValue();
}

// Columns are read in the order that `getAllConflictPatches` selects them. The status number is
// cast without a range check, so renumbering `PatchConflictStatus` would change the meaning of
// stored rows.
PatchConflict readConflict(SqlRow& row) {
    return {.slot = row.integer(),
            .name = row.text(),
            .modifiedUsing = row.text(),
            .dateModified = DateTimeUtil::getDateFromDateTimeString(row.text()),
            .status = static_cast<PatchConflictStatus>(row.integer())};
}

} // namespace

void deviceDA::getAllConflictPatches(QueryResultHandler<std::vector<PatchConflict>> handler) {
    constexpr auto sql =
        "SELECT slot, name, modifiedUsing, dateModified, status FROM patchConflict ORDER BY slot";
    const auto job = [](SqlSession& db) { return db.select(sql, {}, readConflict); };
    run("deviceDA.getAllConflictPatches - ", job, handler);
}

void deviceDA::upsertPatchConflict(const PatchConflict& conflict, QueryResultHandler<> handler) {
    // On a clash of keys SQLite deletes the old row and inserts this one, so every column is
    // replaced, not just those that differ.
    constexpr auto sql = R"(
        INSERT OR REPLACE INTO patchConflict (slot, name, modifiedUsing, dateModified, status)
        VALUES (:slot, :name, :modifiedUsing, :dateModified, :status))";
    changeRows("deviceDA.upsertPatchConflict - ", sql,
               {{":slot", conflict.slot},
                {":name", conflict.name},
                {":modifiedUsing", conflict.modifiedUsing},
                {":dateModified", storedDate(conflict.dateModified)},
                {":status", static_cast<int>(conflict.status)}},
               handler);
}

// A slot without a row changes nothing, which the handler sees as `QueryError` with no `SqlError`,
// and nothing is logged.
void deviceDA::setPatchConflictStatus(int slot, PatchConflictStatus newStatus, QueryResultHandler<> handler) {
    changeRows("deviceDA.setPatchConflictStatus - ",
               "UPDATE patchConflict SET status = :status WHERE slot = :slot",
               {{":slot", slot}, {":status", static_cast<int>(newStatus)}}, handler);
}

// Only the slot selects the row; the conflict's other values are not compared. Deleting the same
// slot twice answers `QueryError` the second time.
void deviceDA::deletePatchConflict(const PatchConflict& conflict, QueryResultHandler<> handler) {
    changeRows("deviceDA.deletePatchConflict - ", "DELETE FROM patchConflict WHERE slot = :slot",
               {{":slot", conflict.slot}}, handler);
}

} // namespace tessary
