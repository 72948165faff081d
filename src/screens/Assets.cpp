/*
 * Loads embedded pictures and atlas descriptions on demand and keeps them in function statics, so
 * the references handed out stay good while the app runs.
 */
#include "screens/Assets.h"

#include "platform/display/PackedPicture.h"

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
    // A new name gets a null image here, which is filled below. Later additions to the map don't
    // move it, and one that is still null is tried again on the next request.
    QImage& texture = textures[name];
    if (texture.isNull())
        texture = PackedPicture::view(QResource(":/atlases/" + name).uncompressedData());
    return texture;
}

Texture picture(const QString& name) {
    return getMainAtlas().getTexture(name).value();
}

} // namespace tessary::Assets
