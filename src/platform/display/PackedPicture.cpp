#include "platform/display/PackedPicture.h"

#include <cstring>

namespace tessary::PackedPicture {

QImage view(QByteArray bytes) {
    Header header{};
    if (std::cmp_less(bytes.size(), sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);

    auto* kept = new QByteArray(std::move(bytes));
    // Told that the pixels are constant, the image would copy them all when it is given its palette.
    auto* pixels = reinterpret_cast<uchar*>(const_cast<char*>(kept->constData() + sizeof header));
    QImage image(
        pixels, header.width, header.height, header.width, QImage::Format_Indexed8,
        [](void* owner) { delete static_cast<QByteArray*>(owner); }, kept);
    image.setColorTable({header.palette.begin(), header.palette.end()});
    return image;
}

} // namespace tessary::PackedPicture
