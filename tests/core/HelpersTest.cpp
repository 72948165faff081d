/*
 * Pins down the exact results of text, number and byte helpers, mostly at their edges, and then
 * the behaviour of settings, tracks and playlists. Tests that involve alerts, delays or the host
 * kind work through the alerts, clock and host switch that PlatformTest provides, so a delay
 * passes when the test advances the clock.
 */
#include "core/TessarySettings.h"
#include "core/enums/DeviceType.h"
#include "core/objects/Playlist.h"
#include "core/util/GUID.h"
#include "core/util/util.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

using Helpers = PlatformTest;

TEST_F(Helpers, TextsArePaddedTrimmedAndCut) {
    EXPECT_EQ(util::zeroPad(7, 2), "07");
    EXPECT_EQ(util::zeroPad(123, 2), "123");
    EXPECT_EQ(util::trim(" \ta b\n"), "a b");
    // A null text comes back empty but not null, so isNull() cannot be used on the result to
    // detect missing input.
    EXPECT_FALSE(util::trim({}).isNull());
    EXPECT_EQ(util::trimLeadingZeros("00120"), "120");
    EXPECT_EQ(util::trimTrailingZeros("12.500"), "12.5");
    // Space and ~ are the two ends of the range that is kept; the tab, DEL and é fall outside it.
    EXPECT_EQ(util::stripNonPrintableAscii("a\tb ~\x7Fé"), "ab ~");
    // The ] in front is ignored because the end is looked for after the opening [, and the first ]
    // found there closes the value. Without a closing one the result is empty.
    EXPECT_EQ(util::ParseDelimtedValue("][AmpsFound]2]", '[', ']'), "AmpsFound");
    EXPECT_EQ(util::ParseDelimtedValue("[AmpsFound", '[', ']'), "");
}

TEST_F(Helpers, AnEmailAddressIsInLowerCaseAndHasATopLevel) {
    for (const char* address : {"a@b.cd", "first.last@mail.example.info", " a@b.cd "})
        EXPECT_TRUE(util::isValidEmail(address)) << address;
    // These fail for a one-letter top level, capitals, no top level and nothing before the @.
    // Spaces around an address, as in the list above, are tolerated.
    for (const char* address : {"a@b.c", "A@B.CD", "a@example", "@b.cd"})
        EXPECT_FALSE(util::isValidEmail(address)) << address;
}

TEST_F(Helpers, HalvesRoundUpAndRemaindersAreNeverNegative) {
    EXPECT_EQ(util::toFixed(2.5, 0), 3);
    // Halves go towards positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(util::toFixed(-2.5, 0), -2);
    // A second argument of 0.1 yields a whole number.
    EXPECT_EQ(util::toFixed(7.7, 0.1), 8);
    EXPECT_EQ(util::preprocessValue(1.26, 0, 10, 1), 1.3);
    EXPECT_EQ(util::preprocessValue(-1, 0, 10, 1), 0);
    EXPECT_EQ(util::toFixedString(4.96, 1), "5.0");
    // The % operator would give -1 here, which is no use as an index.
    EXPECT_EQ(util::posMod(-1, 100), 99);
    EXPECT_EQ(util::posMod(100, 100), 0);
    EXPECT_EQ(util::posMod(-0.5, 10.0), 9.5);
}

TEST_F(Helpers, BytesAreSearchedAndReadWithinTheirBounds) {
    const Bytes message{0xF0, 'H', 'i', 0, 'x', 0xF7};
    EXPECT_EQ(util::indexOf(message, 0xF7), 5);
    EXPECT_EQ(util::indexOf(message, Bytes{'H', 'i'}), 1);
    EXPECT_EQ(util::indexOf(message, 0xF0, 1), -1);
    EXPECT_EQ(util::indexOf(message, 0xF7, 99), -1);
    // The text ends at the zero byte, so the x behind it is left out.
    EXPECT_EQ(util::StringFromBytes(message, 1, 4), "Hi");
    EXPECT_EQ(util::StringFromBytes(message, 4, 3), std::nullopt);
}

TEST_F(Helpers, AnAlertCallsBackOnOkAndADelayedCallComesOnceOnTime) {
    int calls = 0;
    // The 250 ms count from the press of OK, because the delayed call is made inside the alert's
    // callback. The last advance goes far beyond them to show that the call does not repeat.
    util::ShowAlert("Message", "TITLE", {this, [&] {
                                             util::delayedFunctionCall(250ms, {this, [&] { ++calls; }});
                                         }});
    EXPECT_THAT(alerts.texts(), ElementsAre("TITLE: Message"));
    alerts.press("OK");
    clock.advance(249ms);
    EXPECT_EQ(calls, 0);
    clock.advance(10s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Helpers, AnInstallIdIsAGroupedHashAndNeverRepeats) {
    // This is the SHA-1 of the seed, cut from 40 hex digits to the first 32 and grouped
    // 8-4-4-4-12.
    EXPECT_EQ(GUID::fromSeed("abc"), "A9993E36-4706-816A-BA3E-25717850C26C");
    // The same millisecond and the same random number
    QRandomGenerator first(7);
    // Equal seeds make both generators yield the same numbers, so the ids must differ through
    // something else.
    QRandomGenerator second(7);
    EXPECT_NE(GUID::create(first), GUID::create(second));
}

TEST_F(Helpers, EachHostIsRecognisedEvenAnAndroidThatCallsItselfLinux) {
    const std::pair<HostKind, QString> hosts[] = {{HostKind::Android, "Android"},
                                                  {HostKind::IOS, "iPhone"},
                                                  {HostKind::Windows, "WindowsPc"},
                                                  {HostKind::MacOS, "MacOSX"},
                                                  {HostKind::Linux, "Linux"}};
    for (const auto& [host, name] : hosts) {
        // The type is asked for again after each switch, so an answer remembered from the first
        // host would fail on the next.
        becomeHost(host);
        EXPECT_EQ(deviceTypes.Text(getDeviceType()), name);
    }
}

TEST_F(Helpers, TheLastSettingOfAnIdCountsAndOnlyAChangeDirtiesIt) {
    TessarySettings settings;
    // With no settings loaded, auto-connect defaults to true.
    EXPECT_TRUE(settings.autoConnect());
    settings.Settings = {{.Id = 0}, {.Id = 3, .BooleanValue = true}, {.Id = 3, .BooleanValue = false}};
    EXPECT_FALSE(settings.autoConnect());
    // An Id of 0 finds nothing, although the list holds such an entry.
    EXPECT_EQ(settings.getSettingById(0), nullptr);

    Setting& setting = *settings.getSettingById(3);
    // The later of the two entries with Id 3 is the one returned: it already holds false, so
    // setting false leaves it clean. Setting true twice shows that an equal value does not clear
    // the flag either.
    setting.set(&Setting::BooleanValue, false);
    EXPECT_FALSE(setting.isDirty);
    setting.set(&Setting::BooleanValue, true);
    setting.set(&Setting::BooleanValue, true);
    EXPECT_TRUE(setting.isDirty);
}

TEST_F(Helpers, ATrackWithoutATitleShowsItsFileNameOrElseItsUrl) {
    Track track;
    // A title of blanks counts as none, and with no file or URL to fall back on the result is
    // empty.
    track.title = " ";
    EXPECT_EQ(track.track(), "");
    track.songUrl = "media://7";
    EXPECT_EQ(track.track(), "media://7");
    track.pathToFile = "/music/jam.mp3";
    EXPECT_EQ(track.track(), "jam.mp3");
    track.title = "Jam";
    EXPECT_EQ(track.track(), "Jam");
}

TEST_F(Helpers, APlaylistAnnouncesATrackChangeBeforeMakingIt) {
    Playlist playlist(1, "Practice", {std::make_shared<Track>(), std::make_shared<Track>()});
    EXPECT_TRUE(playlist.tracks[0]->isCurrent);
    std::vector<int> seen;
    playlist.addEventListener(Playlist::EVENT_PLAYLIST_TRACK_CHANGED, this, [&](const TrackChange& change) {
        // Reading the index inside the listener shows that it is still the old one, 0, while the
        // event already carries the new one, 1.
        seen = {change.oldIndex, change.newIndex, playlist.currentTrackIndex()};
    });
    playlist.setCurrentTrackIndex(1);
    EXPECT_THAT(seen, ElementsAre(0, 1, 0));
    EXPECT_FALSE(playlist.tracks[0]->isCurrent);
    EXPECT_TRUE(playlist.tracks[1]->isCurrent);
}

} // namespace
} // namespace tessary::test
