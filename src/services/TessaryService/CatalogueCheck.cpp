/*
 * Rebuilds a preset's devices from the catalogue's definitions. The stages are handled in turn and
 * the first misfit ends the walk, so a refused preset may already have some devices replaced.
 */
#include "services/TessaryService/CatalogueCheck.h"

#include "core/util/search.h"
#include "core/util/util.h"

#include <algorithm>
#include <cmath>

namespace tessary {
namespace {

const Parameter* findParameter(const Device& device, int id) {
    const ParameterPtr* found = findBy(device.DeviceParameters, id, &Parameter::id);
    return found ? found->get() : nullptr;
}

bool fitToModel(Device& device, const Device& model) {
    const auto isSound = [&](const ParameterPtr& parameter) {
        return findParameter(model, parameter->id) && std::isfinite(parameter->patchParamValue());
    };
    // All given parameters are checked before the device is touched. An empty list passes, and
    // leaves the device with nothing but defaults.
    if (!std::ranges::all_of(device.DeviceParameters, isSound))
        return false;

    std::vector<ParameterPtr> fitted;
    for (const ParameterPtr& definition : model.DeviceParameters) {
        const Parameter* given = findParameter(device, definition->id);
        // With a range of 0 to 10, a given 12 becomes 10, and a missing value becomes the default,
        // limited in the same way.
        const double value = given ? given->patchParamValue() : definition->defaultParamValue;
        fitted.push_back(std::make_shared<Parameter>(
            *definition, util::limitValue(value, definition->min, definition->max)));
    }
    device.DeviceParameters = std::move(fitted);
    return true;
}

} // namespace

bool fitToCatalogue(Patch& patch, const Catalogue& catalogue) {
    return std::ranges::all_of(stages, [&](const Stage& stage) {
        const DevicePtr& device = patch.device(stage);
        const std::optional<int> position = device ? catalogue.positionOfId(stage, device->id) : std::nullopt;
        return position && fitToModel(*device, *catalogue.modelAt(stage, *position));
    });
}

} // namespace tessary
