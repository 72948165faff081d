// The app's migrations, which bring a copy of the reference database up to today's schema.
#pragma once

#include <array>
#include <string_view>

namespace tessary {

struct MigrationSource {
    std::string_view sql;
    // Where SQLite can't make the statement conditional: a query that gives 1 when the file has the change.
    std::string_view appliedWhen = {};
};

// A migration's place in this list is its version, which stored files record: only ever append. Each one
// leaves a file that already has its change as it is, since an older build could make a change and then fail
// to record it; the next start runs it again. What a new file ends up with must stay as it has always been.
inline constexpr auto tessaryMigrations = std::to_array<MigrationSource>({
    {"DROP TABLE IF EXISTS System"},
    {"DROP TABLE IF EXISTS Help"},
    {R"(CREATE TABLE IF NOT EXISTS help (
           atlasName VARCHAR(30) NOT NULL, title VARCHAR(100) NOT NULL,
           screenCount INT NOT NULL DEFAULT 1, displayOrder INT NOT NULL))"},
    {R"(INSERT INTO help (atlasName, title, screenCount, displayOrder)
       SELECT * FROM (VALUES ('connect', 'Getting Connected', 4, 0), ('preset', 'Using Presets', 4, 1))
       WHERE column1 NOT IN (SELECT atlasName FROM help) ORDER BY column4)"},
    {R"(CREATE TABLE IF NOT EXISTS NewPatch (
           rowVersion TEXT, deviceNameLastModified TEXT, uploaded NUMERIC, familyId NUMERIC,
           id INTEGER PRIMARY KEY, name TEXT, description TEXT, artist TEXT, track TEXT, number NUMERIC,
           dateCreated TEXT, dateModified TEXT))"},
    {R"(INSERT INTO NewPatch (id, name, number, dateCreated, dateModified,
                             rowVersion, deviceNameLastModified, description, artist, track, uploaded, familyId)
       SELECT id, name, number, dateCreated, dateModified, '', '', '', '', '', 1, 48 FROM Patch
       WHERE NOT EXISTS (SELECT 1 FROM NewPatch WHERE NewPatch.id = Patch.id))"},
    {"DROP TABLE IF EXISTS patch"},
    {"ALTER TABLE NewPatch RENAME TO patch",
     "SELECT count(*) FROM pragma_table_info('patch') WHERE name = 'rowVersion'"},
    {R"(CREATE TABLE IF NOT EXISTS log (
           id INTEGER PRIMARY KEY, level VARCHAR(30), message TEXT, data TEXT, timestamp TIMESTAMP NOT NULL))"},
    {"UPDATE parameter SET name = 'Gate', type = 'Gate' WHERE type = 'Threshold'"},
});

} // namespace tessary
