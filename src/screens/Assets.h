// The texture atlases that ship inside the app. Each is built on its first request, and then kept.
#pragma once

#include "platform/display/TextureAtlas.h"

namespace tessary::Assets {

const TextureAtlas& getMainAtlas();
const TextureAtlas& getConnectAtlas();
const TextureAtlas& getPresetAtlas();

// A whole embedded picture, such as "AtlasTextureMain".
const QImage& getTexture(const QString& name);

// A texture of the main atlas; throws when it has none of that name.
Texture picture(const QString& name);

} // namespace tessary::Assets
