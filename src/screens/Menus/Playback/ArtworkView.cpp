/*
 * Shows a placeholder at once, has a worker read the song's picture and swaps it in when it
 * arrives; a touch that ends inside the square sends TAPPED.
 */
#include "screens/Menus/Playback/ArtworkView.h"

#include "screens/Assets.h"
#include "services/nativeextensions/SongPicker.h"

namespace tessary {
namespace {

Texture placeholder() {
    return Assets::picture("tapToLoadTrack");
}

} // namespace

ArtworkView::ArtworkView(double side) : Image(placeholder()) {
    setSize({side, side});
    addEventListener(TOUCH, this, [this](const Touch& touch) {
        if (touch.ended() && containsStagePoint(touch.position))
            dispatchEvent(TAPPED);
    });
}

void ArtworkView::showArtworkOf(const Track& track) {
    setTexture(placeholder());
    const QString path = SongPicker::artworkPath(track.songID);
    // The path is captured by copy, as the read may outlast this call. A null path gives a null
    // image, which showPicture() turns into the placeholder.
    _loader.run<QImage>([path] { return path.isNull() ? QImage() : QImage(path, "png"); },
                        {this, &ArtworkView::showPicture});
}

void ArtworkView::showPicture(const QImage& picture) {
    setTexture(picture.isNull() ? placeholder() : Texture::fromImage(picture));
}

} // namespace tessary
