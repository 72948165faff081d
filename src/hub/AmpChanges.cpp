/*
 * Stamps loads, stores and edits from one running count, so that comparing two marks tells which
 * came first.
 */
#include "hub/AmpChanges.h"

#include <algorithm>

namespace tessary {

void AmpChanges::load(bool ofSlot) {
    _lastLoad = {++_count, ofSlot};
    _edits.clear();
}

void AmpChanges::stored(int slot) {
    if (slot >= 0 && slot < AMP_SLOT_COUNT)
        _lastStore[slot] = ++_count;
}

void AmpChanges::edited(int code, int value) {
    _edits[code] = {++_count, value};
}

std::vector<AmpChanges::Edit> AmpChanges::editsSince(Mark mark) const {
    std::vector<std::pair<Mark, Edit>> since;
    for (const auto& [code, noted] : _edits) {
        if (noted.mark > mark)
            since.push_back({noted.mark, {code, noted.value}});
    }
    // The map is ordered by control code. Code 7 at mark 5 and code 3 at mark 9 must come out as
    // 7, 3.
    std::ranges::sort(since, {}, &std::pair<Mark, Edit>::first);
    std::vector<Edit> edits;
    for (const auto& [mark_, edit] : since)
        edits.push_back(edit);
    return edits;
}

} // namespace tessary
