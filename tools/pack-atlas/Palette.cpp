/*
 * Counts the pixels of each colour, picks 256 of these colours as the palette, then writes each
 * pixel as an index into it. One map carries the work: reduceToPalette fills in the counts,
 * choosePalette the entries, and the last pass looks them up.
 */
#include "Palette.h"

#include <algorithm>
#include <map>
#include <span>

namespace tessary {
namespace {

constexpr int PALETTE_SIZE = 256;

struct Usage {
    qint64 pixels = 0;
    // The palette's nearest entry so far, and how far off it is.
    uchar entry = 0;
    // Above any real distance, which is at most 4 * 255 * 255 = 260100. So the first pick is
    // simply the most frequent colour, and it claims all the others.
    int error = 1 << 20;
};

int squaredDistance(QRgb a, QRgb b) {
    int sum = 0;
    for (const int step :
         {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
        sum += step * step;
    return sum;
}

std::span<const QRgb> rowOf(const QImage& picture, int y) {
    return {reinterpret_cast<const QRgb*>(picture.scanLine(y)), static_cast<std::size_t>(picture.width())};
}

// Adds, again and again, the colour that the palette serves worst.
QList<QRgb> choosePalette(std::map<QRgb, Usage>& colours) {
    QList<QRgb> palette;
    while (palette.size() < PALETTE_SIZE) {
        // A picked colour has error 0 and is out of the running. Once all errors are 0, the first
        // colour repeats until the table is full, and no entry changes.
        const QRgb worst = std::ranges::max_element(colours, {}, [](const auto& colour) {
                               return colour.second.pixels * colour.second.error;
                           })->first;
        for (auto& [colour, usage] : colours) {
            if (const int error = squaredDistance(colour, worst); error < usage.error)
                usage = {usage.pixels, static_cast<uchar>(palette.size()), error};
        }
        // Distances are measured on premultiplied colours, but the colour table takes plain ARGB.
        palette << qUnpremultiply(worst);
    }
    return palette;
}

} // namespace

QImage reduceToPalette(const QImage& picture) {
    std::map<QRgb, Usage> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (const QRgb colour : rowOf(picture, y))
            ++colours[colour].pixels;
    }

    QImage reduced(picture.size(), QImage::Format_Indexed8);
    reduced.setColorTable(choosePalette(colours));
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::transform(rowOf(picture, y), reduced.scanLine(y),
                               [&](QRgb colour) { return colours.at(colour).entry; });
    }
    return reduced;
}

} // namespace tessary
