// The form in which atlases are embedded: a palette and a byte for each pixel, which needs no decoding.
#pragma once

#include <QImage>

#include <array>

namespace tessary::PackedPicture {

// The pixels follow it, row by row.
struct Header {
    qint32 width;
    qint32 height;
    std::array<QRgb, 256> palette;
};

// The image reads `bytes` in place and keeps them alive; nothing may be drawn on it. Null for no bytes.
QImage view(QByteArray bytes);

} // namespace tessary::PackedPicture
