#include "core/objects/Catalogue.h"

#include <algorithm>

namespace tessary {
namespace {

template <class Value>
std::optional<int> positionOf(const Catalogue::Models& models, Value Device::*field, const Value& value) {
    const auto found = std::ranges::find(models, value, field);
    if (found == models.end())
        return std::nullopt;
    return static_cast<int>(found - models.begin());
}

} // namespace

Catalogue::Catalogue(const std::vector<DevicePtr>& devices) {
    for (const DevicePtr& device : devices) {
        if (const Stage* stage = findStage(device->type))
            _models[stage->index].push_back(device);
    }
}

const Device* Catalogue::modelAt(const Stage& stage, int position) const {
    return position >= 0 && position < std::ssize(models(stage)) ? models(stage)[position].get() : nullptr;
}

std::optional<int> Catalogue::positionOfId(const Stage& stage, int id) const {
    return positionOf(models(stage), &Device::id, id);
}

std::optional<int> Catalogue::positionOfName(const Stage& stage, const QString& name) const {
    return positionOf(models(stage), &Device::name, name);
}

} // namespace tessary
