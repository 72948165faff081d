// The last value seen for each kind of effect parameter, so that it outlives models that lack that kind.
#pragma once

#include "core/objects/Parameter.h"

#include <vector>

namespace tessary {

class RetainedValues {
public:
    // Keeps nothing of a selector, or of a device that is no effect.
    void store(const Parameter& parameter);
    // False when nothing is retained for that kind and range.
    bool applyTo(Parameter& parameter);

private:
    Parameter* find(const Parameter& parameter);

    std::vector<Parameter> _entries;
};

} // namespace tessary
