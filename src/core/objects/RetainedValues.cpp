#include "core/objects/RetainedValues.h"

#include "core/objects/Stage.h"

#include <algorithm>

namespace tessary {

void RetainedValues::store(const Parameter& parameter) {
    const Stage* stage = findStage(parameter.deviceType);
    if (!stage || !stage->isEffect() || parameter.isSelector())
        return;
    if (Parameter* entry = find(parameter))
        *entry = parameter;
    else
        _entries.push_back(parameter);
}

bool RetainedValues::applyTo(Parameter& parameter) {
    const Parameter* entry = find(parameter);
    if (entry)
        parameter.setValueAndSavedValue(entry->patchParamValue(), entry->savedPatchParamValue());
    return entry != nullptr;
}

Parameter* RetainedValues::find(const Parameter& parameter) {
    const auto found = std::ranges::find_if(
        _entries, [&](const Parameter& entry) { return entry.matchesForValueRetention(parameter); });
    return found == _entries.end() ? nullptr : &*found;
}

} // namespace tessary
