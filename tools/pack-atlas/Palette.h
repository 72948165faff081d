// Turns a picture of flat colours and smooth edges into one with a byte to a pixel.
#pragma once

#include <QImage>

namespace tessary {

// Takes premultiplied ARGB. Colours that fill areas stay exact; the shades along edges get rounded.
QImage reduceToPalette(const QImage& picture);

} // namespace tessary
