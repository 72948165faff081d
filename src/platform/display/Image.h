// Shows a texture, stretched to its own size.
#pragma once

#include "platform/display/PaintedObject.h"
#include "platform/display/TextureAtlas.h"

namespace tessary {

class Image : public PaintedObject {
public:
    // The image starts at the texture's design size times `factor`.
    explicit Image(Texture texture, double factor = 1);

    const Texture& texture() const { return _texture; }
    // The image keeps its size.
    void setTexture(Texture texture);

    std::optional<Appearance> appearance() const override;

private:
    void paint(QPainter& painter) const override;

    Texture _texture;
};

} // namespace tessary
