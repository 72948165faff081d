// The preset library as a database file holds it, read behind the app's back.
#pragma once

#include <QString>

#include <iosfwd>
#include <vector>

namespace tessary::test {

struct StoredPreset {
    QString name;
    // Every device with its state, and every parameter with its value.
    QString sound;

    bool operator==(const StoredPreset&) const = default;
};

// By slot.
using StoredLibrary = std::vector<StoredPreset>;

void PrintTo(const StoredPreset& preset, std::ostream* out);

// Fails the test unless the file passes its integrity check and has 100 presets with all their devices and
// parameters.
StoredLibrary readStoredLibrary(const QString& databasePath);

} // namespace tessary::test
