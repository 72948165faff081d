#include "screens/Assets.h"

#include <QResource>

namespace tessary::Assets {
namespace {

TextureAtlas buildAtlas(const QString& name) {
    return {getTexture("AtlasTexture" + name),
            QResource(":/atlases/AtlasXml" + name + ".xml").uncompressedData()};
}

} // namespace

const TextureAtlas& getMainAtlas() {
    static const TextureAtlas atlas = buildAtlas("Main");
    return atlas;
}

const TextureAtlas& getConnectAtlas() {
    static const TextureAtlas atlas = buildAtlas("HelpConnect");
    return atlas;
}

const TextureAtlas& getPresetAtlas() {
    static const TextureAtlas atlas = buildAtlas("HelpPreset");
    return atlas;
}

const QImage& getTexture(const QString& name) {
    static std::map<QString, QImage> textures;
    return textures.try_emplace(name, ":/atlases/" + name + ".png", "PNG").first->second;
}

Texture picture(const QString& name) {
    return getMainAtlas().getTexture(name).value();
}

} // namespace tessary::Assets
