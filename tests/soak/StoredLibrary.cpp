/*
 * Reads the saved presets straight from the database file, past the app's own objects. Before it
 * returns them it expects the file to be intact, each preset to have all its parts and the library
 * to hold 100 of them. These checks don't stop the reading.
 */
#include "tests/soak/StoredLibrary.h"

#include "platform/sql/SqlSession.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace tessary::test {
namespace {

constexpr const char* PRESETS = R"(
    SELECT trim(name),
           (SELECT group_concat(deviceId || status, ' ')
            FROM (SELECT * FROM patchDevice WHERE patchId = patch.id ORDER BY deviceId)) || ' | ' ||
           (SELECT group_concat(parameterId || '=' || value, ' ')
            FROM (SELECT * FROM patchParameter WHERE patchId = patch.id ORDER BY parameterId))
    FROM patch ORDER BY number)";

// Seven devices of seven types give 49; with one type doubled it would be 6 * 7 = 42. The second
// half finds slots where a device's parameter has no row or a null value.
constexpr const char* SLOTS_WITH_PARTS_MISSING = R"(
    SELECT number FROM patch
    WHERE (SELECT count(DISTINCT type) * count(*) FROM patchDevice JOIN device ON device.id = deviceId
           WHERE patchId = patch.id) != 7 * 7
    UNION
    SELECT number FROM patch JOIN patchDevice ON patchId = patch.id JOIN parameter USING (deviceId)
    WHERE NOT EXISTS (SELECT 1 FROM patchParameter
                      WHERE patchId = patch.id AND parameterId = parameter.id AND value NOT NULL))";

} // namespace

void PrintTo(const StoredPreset& preset, std::ostream* out) {
    *out << (preset.name + ": " + preset.sound).toStdString();
}

StoredLibrary readStoredLibrary(const QString& databasePath) {
    SqlSession session(databasePath);
    const auto column = [&](const char* sql) { return session.select(sql, {}, std::mem_fn(&SqlRow::text)); };
    EXPECT_THAT(column("PRAGMA integrity_check"), testing::ElementsAre("ok"));
    EXPECT_THAT(column(SLOTS_WITH_PARTS_MISSING), testing::IsEmpty());
    const StoredLibrary library = session.select(PRESETS, {}, [](SqlRow& row) {
        // Braces evaluate from left to right, so the first text is the name and the second the
        // sound.
        return StoredPreset{row.text(), row.text()};
    });
    EXPECT_EQ(library.size(), 100U);
    return library;
}

} // namespace tessary::test
