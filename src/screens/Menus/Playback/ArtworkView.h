// The song's artwork, or a placeholder where it has none. It is also the way to pick another song.
#pragma once

#include "core/objects/Track.h"
#include "platform/display/Image.h"
#include "platform/events/Worker.h"

namespace tessary {

class ArtworkView final : public Image {
public:
    static constexpr EventType<> TAPPED{"artworkTapped"};

    explicit ArtworkView(double side);

    void showArtworkOf(const Track& track);

private:
    void showPicture(const QImage& picture);

    // It answers in the order asked, so the track asked for last is the one left showing.
    Worker _loader;
};

} // namespace tessary
