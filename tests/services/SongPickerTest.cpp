#include "services/nativeextensions/SongPicker.h"

#include "tests/support/FakeSongPicker.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

using SongPickerTest = PlatformTest;

TEST(SongRecord, TakesWhatItCanFromTheJson) {
    const std::pair<QString, QString> cases[] = {
        {R"({"ID":"7","title":"T","artist":"A","duration":215.9,"album":"L","url":"u:7"})",
         "7|T|A|215|L|u:7"},
        {R"({"ID":12345678901,"title":null,"artist":[],"duration":"61"})", "12345678901|||61||"},
        {R"({"duration":1e300})", "|||2147483||"},
        {R"({"duration":-5,"id":"7"})", "|||0||"},
        {"", "|||0||"},
    };
    for (const auto& [json, fields] : cases) {
        const SongRecord song = SongRecord::parse(json);
        const QStringList found{song.ID,    song.title, song.artist, QString::number(song.duration),
                                song.album, song.url};
        EXPECT_EQ(found.join('|'), fields);
    }
    for (const char* json : {"{", "[1]", "songs"})
        EXPECT_THROW(SongRecord::parse(json), std::runtime_error);
}

TEST_F(SongPickerTest, APhoneWithoutTheExtensionIsAnError) {
    EXPECT_THAT([] { SongPicker(); }, testing::ThrowsMessage<std::runtime_error>(
                                          "SongPicker native extension is not supported on this platform."));
}

TEST_F(SongPickerTest, OddAnswersOfTheExtensionReadAsNothing) {
    FakeSongPicker extension;
    SongPicker picker;
    EXPECT_THAT(picker.getPairedDevices(), IsEmpty());
    for (const NativeValue& answer : NativeArguments{{}, QString("soon"), qQNaN()}) {
        extension.playbackPos = answer;
        EXPECT_EQ(picker.getPlaybackPos(), 0);
    }

    extension.pairedDevices = "ZARN 50 |00:11,Nameless,Car|22:33|x";
    using testing::FieldsAre;
    EXPECT_THAT(picker.getPairedDevices(),
                ElementsAre(FieldsAre("ZARN 50 ", "00:11"), FieldsAre("Car", "22:33")));
}

TEST_F(SongPickerTest, ArtworkStaysInsideTheAppsOwnFolders) {
    phone = Phone(HostKind::Android, "", "/home/.cache/app");
    EXPECT_EQ(SongPicker::artworkPath("7"), "/home/.cache/app/files/SongArtwork/7.png");
    phone = Phone(HostKind::IOS, "", "/home/.cache/app");
    EXPECT_EQ(SongPicker::artworkPath("7"), "/home/.cache/app/documents/SongArtwork/7.png");
    for (const char* id : {"", "../7", "..\\7", "/etc/7"})
        EXPECT_TRUE(SongPicker::artworkPath(id).isNull()) << id;
}

} // namespace
} // namespace tessary::test
