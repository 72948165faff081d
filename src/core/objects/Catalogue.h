// Every model that the amp has. A model's position in the list of its stage is its number on the wire.
#pragma once

#include "core/objects/Stage.h"

namespace tessary {

class Catalogue {
public:
    using Models = std::vector<std::shared_ptr<const Device>>;

    Catalogue() = default;
    // Keeps the order, and leaves out devices of an unknown type.
    explicit Catalogue(const std::vector<DevicePtr>& devices);

    const Models& models(const Stage& stage) const { return _models[stage.index]; }

    // Null for a position outside the list.
    const Device* modelAt(const Stage& stage, int position) const;
    std::optional<int> positionOfId(const Stage& stage, int id) const;
    std::optional<int> positionOfName(const Stage& stage, const QString& name) const;

private:
    PerStage<Models> _models;
};

} // namespace tessary
