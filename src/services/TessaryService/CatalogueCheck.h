// Keeps a preset that the app could not play out of the library.
#pragma once

#include "core/objects/Catalogue.h"
#include "core/objects/Patch.h"

namespace tessary {

// False unless the preset has seven known devices of the right types, with finite values for parameters that
// belong to them. Each device is left with all of its model's parameters: limited to their ranges, and at
// their defaults where the preset had no value.
bool fitToCatalogue(Patch& patch, const Catalogue& catalogue);

} // namespace tessary
