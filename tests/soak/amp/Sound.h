// What a guitarist can tell of the preset that the amp plays: on the screen, the card on the top bar and the
// main dials; on the amp, the bytes of what it plays and of what its slots store.
#pragma once

#include "platform/display/DisplayStage.h"
#include "simulators/amp/SimulatedPreset.h"

#include <map>

namespace tessary::test {

struct Sound {
    // Two digits, as the card shows it.
    QString slot;
    QString name;
    QString preAmp;
    QString powerAmp;
    QString cabinet;
    // By the dial's caption. Hidden dials are missing.
    std::map<QString, QString> dials;

    bool operator==(const Sound&) const = default;
};

QString describe(const Sound& sound);
inline void PrintTo(const Sound& sound, std::ostream* out) {
    *out << describe(sound).toStdString();
}

// The card in the middle of the top bar, and the main dials. The card shows SAVE beside the name.
Sound soundOnScreen(const DisplayStage& stage, bool* showsSave = nullptr);
Sound soundOf(int slot, const SimulatedPreset& preset);

// A dial shows fewer values than the amp has, so two presets whose dials show the same sound alike.
bool soundsAlike(const SimulatedPreset& one, const SimulatedPreset& other);

} // namespace tessary::test
