// Textures, and the atlas that packs many of them into one picture.
#pragma once

#include <QImage>

#include <map>
#include <optional>

namespace tessary {

// A rectangle of a picture. Copies share the picture.
struct Texture {
    // A whole picture that has no name, such as a song's artwork.
    static Texture fromImage(const QImage& image) { return {{}, image, image.rect(), image.size()}; }

    QString name;
    QImage picture;
    QRect region;
    // In design pixels; the picture may be finer.
    QSizeF size;
};

class TextureAtlas {
public:
    // The description is XML: a TextureAtlas element, whose `scale` counts picture pixels to a design pixel,
    // holding SubTexture elements with a `name`, `x`, `y`, `width` and `height`.
    TextureAtlas(const QImage& picture, const QByteArray& description);

    std::optional<Texture> getTexture(const QString& name) const;
    // Those whose names begin with the prefix, by name.
    std::vector<Texture> getTextures(const QString& prefix) const;

private:
    std::map<QString, Texture> _textures;
};

} // namespace tessary
