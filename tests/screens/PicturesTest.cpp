/*
 * Compares the packed picture atlases with the drawings in the source folders and with the names
 * listed here. The first test goes from folder to atlas, the second from name to atlas, so a
 * drawing that is left out of either is noticed. The last one samples pixels of a single picture
 * to check its colours.
 */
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
        // Without a lower limit, a wrong path would give an empty list and the loop would pass
        // without checking anything.
        EXPECT_GE(drawings.size(), 4);
        QRegion taken;
        for (const QFileInfo& drawing : drawings) {
            SCOPED_TRACE(drawing.filePath().toStdString());
            // A missing drawing makes value() throw, which ends the test here, since the checks
            // below need the texture.
            const Texture texture = atlas->getTexture(drawing.baseName()).value();
            EXPECT_TRUE(texture.picture.rect().contains(texture.region));
            // Widened by 2 pixels on each side, the region must not touch those before it, so
            // neighbours are at least 2 pixels apart. The drawing joins the taken area only
            // afterwards, or it would collide with itself.
            EXPECT_FALSE(taken.intersects(texture.region.adjusted(-2, -2, 2, 2)));
            EXPECT_LT(texture.picture.sizeInBytes(), 8'000'000);
            taken += texture.region;
        }
    }
}

// Written out, so that a drawing that goes missing from the folder fails here rather than on a screen.
TEST(Pictures, EveryPictureThatTheScreensAskForIsPacked) {
    const char* const main[]{"Kestrane_Logo",
                             "ampSync",
                             "arrow_left",
                             "arrow_right",
                             "cabinet_iconBig",
                             "cloudSync",
                             "cloudSyncConflict",
                             "connect_bluetooth",
                             "connect_usb",
                             "delay_iconBig",
                             "drillDown",
                             "fx_close",
                             "keypadBackspace",
                             "master",
                             "menu_connection",
                             "menu_help",
                             "menu_myKestrane",
                             "menu_tuner",
                             "modulation_iconBig",
                             "muteUp",
                             "pause",
                             "pedal_iconBig",
                             "phone",
                             "play",
                             "playDisabled",
                             "playFast",
                             "playFastDisabled",
                             "playSlow",
                             "playSlowDisabled",
                             "powerAmp_iconBig",
                             "power_off",
                             "power_on",
                             "preAmp_iconBig",
                             "profile",
                             "repeatDisabled",
                             "repeatOff",
                             "repeatOn",
                             "reverb_iconBig",
                             "slave",
                             "tapToLoadTrack",
                             "trackProgressHandle",
                             "volumeHandle",
                             "volumeSlider"};
    // An expectation and not an assertion, so one run names every missing picture.
    for (const char* name : main)
        EXPECT_TRUE(Assets::getMainAtlas().getTexture(name).has_value()) << name;
    for (const auto* atlas : {&Assets::getConnectAtlas(), &Assets::getPresetAtlas()}) {
        for (const char* page : {"00", "01", "02", "03"})
            EXPECT_TRUE(atlas->getTexture(page).has_value()) << page;
    }
}

TEST(Pictures, ThePaletteKeepsFlatColoursAndTransparencyExact) {
    const Texture handle = Assets::picture("volumeHandle");
    EXPECT_EQ(handle.size, QSizeF(56, 56));
    // pixel() looks the colour up in the image's table, so this is the final colour with its
    // alpha: fully opaque in the middle, and 0, fully transparent, in the corner.
    EXPECT_EQ(handle.picture.pixel(handle.region.center()), 0xFFB89D4B);
    EXPECT_EQ(handle.picture.pixel(handle.region.topLeft()), 0);
}

} // namespace
} // namespace tessary::test
