#include "screens/Assets.h"

#include <QDir>
#include <QRegion>

#include <gmock/gmock.h>

namespace tessary::test {
namespace {

TEST(Pictures, EveryDrawingIsInItsAtlasAndClearOfItsNeighbours) {
    for (const auto& [folder, atlas] : {std::pair{"pictures", &Assets::getMainAtlas()},
                                        {"help/connect", &Assets::getConnectAtlas()},
                                        {"help/preset", &Assets::getPresetAtlas()}}) {
        const QFileInfoList drawings =
            QDir(QString(TESSARY_SOURCE_DIR "/assets/") + folder).entryInfoList({"*.svg"});
        EXPECT_GE(drawings.size(), 4);
        QRegion taken;
        for (const QFileInfo& drawing : drawings) {
            SCOPED_TRACE(drawing.filePath().toStdString());
            const Texture texture = atlas->getTexture(drawing.baseName()).value();
            EXPECT_TRUE(texture.picture.rect().contains(texture.region));
            EXPECT_FALSE(taken.intersects(texture.region.adjusted(-2, -2, 2, 2)));
            EXPECT_LT(texture.picture.sizeInBytes(), 8'000'000);
            taken += texture.region;
        }
    }
}

TEST(Pictures, ThePaletteKeepsFlatColoursAndTransparencyExact) {
    const Texture handle = Assets::picture("volumeHandle");
    EXPECT_EQ(handle.size, QSizeF(56, 56));
    EXPECT_EQ(handle.picture.pixel(handle.region.center()), 0xFFB89D4B);
    EXPECT_EQ(handle.picture.pixel(handle.region.topLeft()), 0);
}

} // namespace
} // namespace tessary::test
