// pack-atlas FOLDER SCALE PICTURE DESCRIPTION
//
// Draws every SVG of FOLDER, with SCALE pixels to each of its units, into the one packed picture PICTURE, and
// writes where each of them is into the XML file DESCRIPTION.
#include "Packing.h"
#include "Palette.h"
#include "platform/display/PackedPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QXmlStreamWriter>

#include <iostream>
#include <stdexcept>

namespace tessary {
namespace {

// Keeps smooth scaling from blending a picture with its neighbour.
constexpr int GAP = 2;
// The largest texture that every phone's graphics take.
constexpr int MAX_SIDE = 4096;

struct Picture {
    QString name;
    QImage image;
};

// The exception ends the run: main prints the complaint and returns 1.
void require(bool condition, const QString& complaint) {
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

QImage emptyImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and painting only blends over what is there.
    image.fill(Qt::transparent);
    return image;
}

// Sorted by name. The index of a picture in this list is also its index in the sizes and in the
// places, so the order must not change later.
std::vector<Picture> drawPictures(const QDir& folder, double scale) {
    std::vector<Picture> pictures;
    for (const QFileInfo& file : folder.entryInfoList({"*.svg"}, QDir::Files, QDir::Name)) {
        QSvgRenderer svg(file.absoluteFilePath());
        require(svg.isValid(), "cannot read " + file.filePath());
        // Rounds to whole pixels: 25 units at a scale of 1.5 are 37.5, so 38. The drawing is then
        // stretched over the whole image.
        QImage image = emptyImage(svg.defaultSize() * scale);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter);
        // QImage cannot share its pixels while a painter is active, so the copy into the list
        // would duplicate them.
        painter.end();
        // Cuts only the last suffix: "arrow.left.svg" becomes "arrow.left".
        pictures.push_back({file.completeBaseName(), image});
    }
    // A folder that does not exist lists no files either and ends up here.
    require(!pictures.empty(), "no pictures in " + folder.path());
    return pictures;
}

void writePacked(const QString& path, const QImage& indexed) {
    PackedPicture::Header header{indexed.width(), indexed.height()};
    std::ranges::copy(indexed.colorTable(), header.palette.begin());
    QSaveFile file(path);
    require(file.open(QIODevice::WriteOnly), "cannot write " + path);
    // The header goes out as it lies in memory, so a reader needs the same layout and byte order.
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    // Row by row, because QImage pads rows to multiples of four bytes: a width of 101 takes 104 in
    // memory, but 101 in the file.
    for (int y = 0; y < indexed.height(); ++y)
        file.write(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());
    // A failed write makes commit() fail too, so the writes above need no checks. Until here an
    // existing file at the path stays as it was.
    require(file.commit(), "cannot write " + path);
}

void writeSheet(const QString& path, std::span<const Picture> pictures, const Packing& packing) {
    QImage sheet = emptyImage(packing.sheet);
    QPainter painter(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i)
        painter.drawImage(packing.places[i].topLeft(), pictures[i].image);
    painter.end();
    // The app keeps an atlas for good, and a palette makes it a quarter of the size.
    writePacked(path, reduceToPalette(sheet));
}

void writeDescription(const QString& path, const QString& sheetName, double scale,
                      std::span<const Picture> pictures, const Packing& packing) {
    QSaveFile file(path);
    require(file.open(QIODevice::WriteOnly), "cannot write " + path);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TextureAtlas");
    xml.writeAttribute("imagePath", sheetName);
    // Gives at most six significant digits: 1.23456789 is written as 1.23457.
    xml.writeAttribute("scale", QString::number(scale));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QRect place = packing.places[i];
        // The attributes that follow still go into this element, until the next one starts.
        xml.writeEmptyElement("SubTexture");
        xml.writeAttribute("name", pictures[i].name);
        xml.writeAttribute("x", QString::number(place.x()));
        xml.writeAttribute("y", QString::number(place.y()));
        xml.writeAttribute("width", QString::number(place.width()));
        xml.writeAttribute("height", QString::number(place.height()));
    }
    xml.writeEndDocument();
    require(file.commit(), "cannot write " + path);
}

void packAtlas(const QStringList& arguments) {
    // The program's own name counts as the first of the five.
    require(arguments.size() == 5, "usage: pack-atlas FOLDER SCALE PICTURE DESCRIPTION");
    // Text that is not a number gives 0, which the next check refuses.
    const double scale = arguments[2].toDouble();
    require(scale > 0, "the scale must be a positive number");

    const std::vector<Picture> pictures = drawPictures(arguments[1], scale);
    std::vector<QSize> sizes;
    for (const Picture& picture : pictures)
        sizes.push_back(picture.image.size());
    const Packing packing = pack(sizes, GAP, MAX_SIDE);
    // Since drawPictures refuses an empty folder, no places can only mean that the sheet would be
    // too large.
    require(!packing.places.empty(), "the pictures do not fit into one texture");

    writeSheet(arguments[3], pictures, packing);
    writeDescription(arguments[4], QFileInfo(arguments[3]).fileName(), scale, pictures, packing);
}

} // namespace
} // namespace tessary

int main(int argc, char** argv) {
    // Drawing text takes a GUI application, and a build may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Picks its platform plugin while it is constructed, so the variable has to be set before.
    const QGuiApplication application(argc, argv);
    try {
        tessary::packAtlas(QGuiApplication::arguments());
    } catch (const std::runtime_error& error) {
        std::cerr << "pack-atlas: " << error.what() << '\n';
        return 1;
    }
}
