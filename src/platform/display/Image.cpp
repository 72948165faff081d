#include "platform/display/Image.h"

#include <QPainter>

namespace tessary {

Image::Image(Texture texture, double factor) : _texture(std::move(texture)) {
    setSize(_texture.size * factor);
}

void Image::setTexture(Texture texture) {
    if (texture.picture.cacheKey() == _texture.picture.cacheKey() && texture.region == _texture.region)
        return;
    _texture = std::move(texture);
    invalidate();
}

std::optional<Appearance> Image::appearance() const {
    if (_texture.name.isEmpty())
        return std::nullopt;
    return Appearance{Appearance::Kind::Picture, _texture.name, boundingRect()};
}

void Image::paint(QPainter& painter) const {
    // QImage averages over the pixels that it drops; the painter's own scaling would leave jagged edges.
    const QSize pixels = painter.transform().mapRect(boundingRect()).size().toSize();
    painter.drawImage(boundingRect(), _texture.picture.copy(_texture.region)
                                          .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace tessary
