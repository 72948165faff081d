/*
 * Reads the atlas description once, into a map from name to texture, and answers look-ups from
 * that map alone. A description without a root element leaves the atlas empty.
 */
#include "platform/display/TextureAtlas.h"

#include <QXmlStreamReader>

namespace tessary {

TextureAtlas::TextureAtlas(const QImage& picture, const QByteArray& description) {
    QXmlStreamReader xml(description);
    if (!xml.readNextStartElement())
        return;
    const double scale =
        xml.attributes().hasAttribute("scale") ? xml.attributes().value("scale").toDouble() : 1;
    // Skipping to the end of each child is what lets the next call find its sibling; otherwise it
    // would stop at the child's end tag.
    for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto number = [&](const char* name) { return attributes.value(name).toInt(); };
        const QString name = attributes.value("name").toString();
        const QRect region(number("x"), number("y"), number("width"), number("height"));
        // With a scale of 2, a 64 by 32 region has a size of 32 by 16. A repeated name replaces
        // the earlier entry.
        _textures[name] = {name, picture, region, QSizeF(region.size()) / scale};
    }
}

std::optional<Texture> TextureAtlas::getTexture(const QString& name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Texture> TextureAtlas::getTextures(const QString& prefix) const {
    std::vector<Texture> textures;
    for (const auto& [name, texture] : _textures) {
        if (name.startsWith(prefix))
            textures.push_back(texture);
    }
    return textures;
}

} // namespace tessary
