/*
 * Turns an mp3 file into a JSON record and a square PNG cover named after the record's id. A file
 * that can't be described gives only an error, while unusable artwork gives an error beside a good
 * record.
 */
#include "native/songpicker/MediaLibrary.h"

#include "platform/sound/Mp3.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>

namespace tessary {
namespace {

constexpr int ARTWORK_SIDE = 600;
constexpr int ID_LENGTH = 16;

// Tags hold JPEG or PNG; whatever else comes out of one is not handed to a decoder.
QImage readCover(QByteArray bytes) {
    QBuffer buffer(&bytes);
    // Anything without the PNG signature is tried as JPEG, and fails there with a null image if it
    // is neither.
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool saveArtwork(const QByteArray& bytes, const QString& path) {
    const QImage cover = readCover(bytes);
    if (cover.isNull() || !QFileInfo(path).dir().mkpath("."))
        return false;
    const int side = std::min(cover.width(), cover.height());
    // Cuts the middle out: an 800 by 600 cover loses 100 pixels on the left and on the right.
    // Small covers aren't enlarged.
    QImage square = cover.copy((cover.width() - side) / 2, (cover.height() - side) / 2, side, side);
    if (side > ARTWORK_SIDE)
        square = square.scaledToWidth(ARTWORK_SIDE, Qt::SmoothTransformation);
    // Nothing appears under the final name until the commit, so a failed save leaves no
    // half-written cover.
    QSaveFile file(path);
    return file.open(QFile::WriteOnly) && square.save(&file, "png") && file.commit();
}

} // namespace

ImportedSong importSong(const QString& path, const QString& artworkDirectory) {
    const Mp3Description song = describeMp3(path);
    if (!song.error.isNull())
        return {.error = song.error};

    const QFileInfo file(path);
    const QString url = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
    const QString id =
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(ID_LENGTH);
    const QJsonObject record{
        {"ID", id},
        {"title", song.title.isEmpty() ? file.completeBaseName() : song.title},
        {"artist", song.artist},
        {"duration", song.seconds},
        {"album", song.album},
        {"url", url},
    };
    ImportedSong imported{.record = QJsonDocument(record).toJson(QJsonDocument::Compact)};

    const QString artworkPath = artworkDirectory + '/' + id + ".png";
    // An earlier import of the same path used the same name. Its cover must not outlive artwork
    // that has since been removed or become unusable.
    QFile::remove(artworkPath);
    if (!song.artwork.isEmpty() && !saveArtwork(song.artwork, artworkPath))
        imported.error = "Can't use the artwork of " + file.fileName();
    return imported;
}

} // namespace tessary
