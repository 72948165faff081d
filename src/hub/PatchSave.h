// What the save dialog asks the hub to store, and what it hears back.
#pragma once

#include "core/objects/Patch.h"

namespace tessary {

struct SaveRequest {
    PatchPtr editedPatch;
    QString title;
    // Each is missing while its box is unticked.
    std::optional<int> ampSlot;
    std::optional<int> librarySlot;
};

// Whatever alert belongs to a result, the hub has shown it. All but `StoredOnAmp` end the save.
enum class SaveResult {
    Saved,        // the dialog closes
    StoredOnAmp,  // the first half of a save to both places: AMP is unticked, and another result follows
    InvalidTitle, // nothing is saved; the title field drops what is not printable ASCII
    NoAmp,        // nothing is saved; AMP is unticked
    Refused,      // the library can't take it now; the ticks stay
    Failed,       // the database failed; both boxes are unticked
};

} // namespace tessary
