/*
 * Sorts the devices into one list per stage, then translates between a model and its position in
 * that list.
 */
#include "core/objects/Catalogue.h"

#include "core/util/search.h"

namespace tessary {

Catalogue::Catalogue(const std::vector<DevicePtr>& devices) {
    for (const DevicePtr& device : devices) {
        // A skipped device takes up no position, so the models after it move up by one.
        if (const Stage* stage = findStage(device->type))
            _models[stage->index].push_back(device);
    }
}

const Device* Catalogue::modelAt(const Stage& stage, int position) const {
    // The range is tested before the list is indexed, and `std::ssize` keeps the comparison
    // signed.
    return position >= 0 && position < std::ssize(models(stage)) ? models(stage)[position].get() : nullptr;
}

std::optional<int> Catalogue::positionOfId(const Stage& stage, int id) const {
    return positionOf(models(stage), id, &Device::id);
}

std::optional<int> Catalogue::positionOfName(const Stage& stage, const QString& name) const {
    return positionOf(models(stage), name, &Device::name);
}

} // namespace tessary
