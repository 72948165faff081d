// What has changed on the amp, counted, so that each answer can be weighed against what happened since its
// request first went out. A change is a change of slot (the app's or the amp's own program change, or a whole
// preset sent to be played), a store, or an edit (a dial, a panel, the amp's own knobs).
#pragma once

#include "core/midiConstants.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace tessary {

class AmpChanges {
public:
    // How many changes there have been. A request notes it when it first goes out.
    using Mark = std::uint64_t;
    // A control change, either way.
    struct Edit {
        int code;
        int value;
    };

    Mark now() const { return _count; }

    // Each has the amp play something afresh, and the edits made before are gone from it: what a slot stores
    // (a program change, either way), or a preset whole (sent by the app, or as the amp says it plays).
    void slotLoaded() { load(true); }
    void presetLoaded() { load(false); }
    void stored(int slot);
    void edited(int code, int value);

    bool loadedSince(Mark mark) const { return _lastLoad.mark > mark; }
    bool storedSince(int slot, Mark mark) const { return _lastStore.at(slot) > mark; }
    // What the amp plays is what its slot stores, with the edits since.
    bool playsWhatTheSlotStores() const { return _lastLoad.ofSlot; }
    // The edits made since the mark and since the last load, which an answer from before them lacks: each
    // control once, with its last value, in the order of those last values. A control change sets a value,
    // so applying one that the answer already holds changes nothing.
    std::vector<Edit> editsSince(Mark mark) const;
    std::vector<Edit> editsSinceLoad() const { return editsSince(_lastLoad.mark); }

private:
    struct Noted {
        Mark mark;
        int value;
    };
    struct Load {
        Mark mark = 0;
        bool ofSlot = true;
    };

    void load(bool ofSlot);

    Mark _count = 0;
    Load _lastLoad;
    std::array<Mark, AMP_SLOT_COUNT> _lastStore{};
    // Since the last load, by control.
    std::map<int, Noted> _edits;
};

} // namespace tessary
