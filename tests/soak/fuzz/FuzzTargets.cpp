#include "tests/soak/fuzz/FuzzTargets.h"

#include "core/util/DateTimeUtil.h"
#include "hub/Hub.h"
#include "services/TessaryService/PatchSyncManager.h"
#include "services/TessaryService/RequestBodies.h"
#include "services/TessaryService/ServiceReplies.h"
#include "services/nativeextensions/SongPicker.h"
#include "services/practice/MusicPlayer.h"
#include "services/practice/PlaylistManager.h"
#include "tests/soak/SoakedApp.h"

namespace tessary::test {
namespace {

// One beat of the queue that reads the amp's slots.
constexpr Duration BEAT = 200ms;

class AppTarget : public FuzzTarget {
public:
    explicit AppTarget(HostKind host) : it(host) {}

    void feed(const QByteArray& input) final {
        deliver(input);
        it.clock.advance(BEAT);
        it.dismissAlerts();
        it.amp.clearReceived();
        EXPECT_THAT(it.uncaughtErrors, IsEmpty());
    }

    void checkThoroughly() override {
        it.drawFrame();
        it.expectStillWorks();
    }

protected:
    virtual void deliver(const QByteArray& input) = 0;

    SoakedApp it;
};

// Neither the amp nor the link may change the stored library. Each thorough check leads on to another screen.
class AmpSideTarget : public AppTarget {
public:
    using AppTarget::AppTarget;

    void checkThoroughly() final {
        AppTarget::checkThoroughly();
        EXPECT_EQ(it.storedLibrary(), _library);
        ++_checks;
        if (_checks % 3 == 0)
            it.hub().togglePatchMode();
        if (_checks % 4 == 0)
            it.tapIfShown("SAVE");
        else
            it.screen.openPanel(std::array{"FX", "AMP", "MENU"}.at(_checks % 4 - 1));
    }

protected:
    QByteArrayList ampMessages() {
        const auto reply = [](const char* head, const QByteArray& data = {}) {
            return QByteArray::fromHex("F0 00 21 15 30 01 7F") + QByteArray::fromHex(head) + data + '\xF7';
        };
        const SimulatedPreset::Data& data = it.amp.slot(7).data();
        const QByteArray preset = QByteArrayView(data.data(), std::ssize(data)).toByteArray();
        const QByteArray name = preset.first(SimulatedPreset::NAME_LENGTH);
        QByteArrayList messages{
            reply("72 03 01", preset),
            reply("73 03 00", preset),
            reply("72 07 05", name),
            reply("72 08 03", name.repeated(3)),
            reply("72 06 5A", name.repeated(9)),
            reply("72 05"),
            reply("11 01", "ZS00000001" + QByteArray::fromHex("0100 0100 02 0101000104 2101000101 00")),
            reply("62 03 04", "V2.5      "),
            reply("21 01 02 00"),
            reply("26 00 20")};
        for (const char* shortOnes : {"B0 46 7F B0 4D 10", "B0 1F 02 B0 3F 2C", "B0 52 03 B0 4C 02 B0 4B 00",
                                      "C0 05 C0 65 C0 6C", "B0 34 01 A0 28 03", "B0 34 00"})
            messages << QByteArray::fromHex(shortOnes);
        return messages;
    }

private:
    const StoredLibrary _library = it.storedLibrary();
    int _checks = 0;
};

// The bytes arrive in two pieces.
struct AmpBytes : AmpSideTarget {
    using AmpSideTarget::AmpSideTarget;

    QByteArrayList seeds() override { return ampMessages(); }

    void deliver(const QByteArray& input) override {
        const auto* cut = input.begin() + input.size() / 2;
        it.amp.send({input.begin(), cut});
        it.amp.send({cut, input.end()});
    }
};

// A status code a line. One that has a tab comes from the song picker, with its level after the tab.
struct StatusCodes : AmpSideTarget {
    using AmpSideTarget::AmpSideTarget;

    QByteArrayList seeds() override {
        QByteArrayList codes{
            "[AmpDisconnected]\n[AmpsFound]1\n[AmpConnected]",
            "[AmpConnectionFailed]\n[AmpsFound]0",
            "[UsbConnectedZarn]\n[UsbConnectedBootloader]",
            "[SysEx]\n[SysExPatches]",
            "[Alert]Low battery\n[NoteOn]40",
            "[MidiMsg]\xB0\x46\xC0\x80",
            "[CharUpdate]<0734594A-A8E7-4B1A-A6B1-CD5243059A57>:\xC0\x05",
            "songFinished\t\ncancelledSongPicker\t\nbluetoothEnabled\ttrue\nsongUnreadable\tGone"};
        for (const QByteArray& message : ampMessages())
            codes << "[MidiMsg]" + message;
        return codes;
    }

    void deliver(const QByteArray& input) override {
        for (const QString& line : QString::fromLatin1(input).split('\n')) {
            if (line.contains('\t'))
                it.runtime.extensionContext(SongPicker::EXTENSION_ID)
                    ->dispatchEvent(ExtensionContext::STATUS,
                                    {line.section('\t', 0, 0), line.section('\t', 1)});
            else
                it.rig.link().dispatchEvent(ExtensionContext::STATUS, {line, "VarnokEvent"});
        }
    }
};

// A digit that chooses the request, a blank for success or anything else for an error status, and the body.
struct ServiceAnswers : AppTarget {
    using AppTarget::AppTarget;

    QByteArrayList seeds() override {
        QByteArrayList replies{
            R"(0!{"Message": "Please log in."})",
            R"(1 {"access_token": "abc", ".expires": "Fri, 19 Mar 2021 09:07:03 GMT"})",
            R"(1!{"error": "invalid_grant", "error_description": "Wrong password"})",
            R"(1 {"error": 1, "Info": {"Message": "No"}, ".expires": "2021-03-19T09:07:03Z"})",
            "2 1",
            "3!Busy",
            "4 "};
        for (int status = 0;
             const char* result : {"Ok", "UpdatedOnOtherDevice", "InvalidData", "NewUpdate"}) {
            PatchVM verdict = OtherPhone::copyOf(*it.hub().tessaryPatches().at(9), 0, "Remote");
            verdict.RowVersion = "v2";
            verdict.ServerSaveResult = result;
            verdict.PatchConflictStatus = PatchConflictStatus{status++};
            replies << "0 " + RequestBodies::toJson({verdict});
        }
        return replies;
    }

    void deliver(const QByteArray& input) override {
        if (input.size() < 2)
            return;
        const int request = static_cast<std::uint8_t>(input[0] - '0') % 5;
        it.service.answerNext(SERVICE_PATHS.at(request), {input[1] == ' ' ? 200 : 400, input.mid(2)});
        PatchSyncManager& manager = *it.hub().patchSyncManager();
        if (request == 1)
            TessaryClient::getInstance().getAuthToken(OtherPhone::EMAIL, OtherPhone::PASSWORD, {});
        else if (request == 2)
            manager.startServerSyncTest();
        else if (request == 4)
            manager.resetPatchesToFactoryPresets();
        else
            manager.startPatchesSync();
        it.clock.settle();
        // Each of a conflict's three answers gets its turn.
        it.tapIfShown(
            std::array{"Keep Local Preset", "Keep Preset from Other Phone", "-"}.at(input.size() % 3));
        it.dismissAlerts();
        it.service.forget();
        EXPECT_FALSE(manager.isSyncInProgress());
    }
};

// The song is picked, shown and played.
struct SongRecords : AppTarget {
    explicit SongRecords(HostKind host) : AppTarget(host) {
        it.screen.openPanel("PLAYBACK");
        // Leaves the picker waiting, for the input to answer in its place.
        it.phone.setFileDialog([](const FileRequest&, const Callback<QStringList>&) {});
    }

    QByteArrayList seeds() override {
        return {
            R"({"ID": "7", "title": "Low Tide", "artist": "Moth Lantern", "duration": 215.9, "url": "x"})",
            R"({"ID": 1e40, "title": null, "duration": "-3", "album": ["\u0000\ud800"]})",
            R"({"ID": "../a", "duration": 99999999999, "url": ")" + it.song.toUtf8() + "\"}", ""};
    }

    void deliver(const QByteArray& input) override {
        it.hub().playlistManager().browseForTracksToAdd();
        runGuarded([&] {
            it.runtime.extensionContext(SongPicker::EXTENSION_ID)
                ->dispatchEvent(ExtensionContext::STATUS, {"songChosen", QString::fromUtf8(input)});
        });
        // That is how the app refuses a record.
        it.uncaughtErrors.removeAll("The song record is not a JSON object");
        it.clock.settle();
        it.hub().musicPlayer().playPause();
    }

    void checkThoroughly() override {
        AppTarget::checkThoroughly();
        it.screen.openPanel("PLAYBACK");
    }
};

// A date that was read can be shown, and survives being stored.
struct DateTexts : FuzzTarget {
    // Clocks go forward on 28 March 2021 and back on 31 October.
    DateTexts() { qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~DateTexts() override { qputenv("TZ", "UTC"); }

    QByteArrayList seeds() override {
        return {"2021-3-28T02:30:00-01:00", "2021/10/31 02:30:00",  "1000.02.31|29:59:59",
                "9999-12-30t23:59:59",      "2021-03-19T09:07:03Z", "Fri, 19 Mar 2021 09:07:03 GMT"};
    }

    void feed(const QByteArray& input) override {
        using namespace DateTimeUtil;
        const QString text = QString::fromUtf8(input);
        const QByteArray token = R"({"access_token": "a", ".expires": ")" + input + "\"}";
        for (const QDateTime& date :
             {getDateFromUniversalDateTimeString(text), getDateFromDateTimeString(text),
              ServiceReplies::readToken({true, token}).AuthExpiryDate}) {
            const QString stored = getUniversalDateTimeString(date);
            const int year = date.toLocalTime().date().year();
            if (year >= 1 && year <= 9999)
                EXPECT_EQ(getDateTimeString(getDateFromUniversalDateTimeString(stored)),
                          getDateTimeString(date));
        }
    }
};

template <class Target, auto... arguments>
std::unique_ptr<FuzzTarget> make() {
    return std::make_unique<Target>(arguments...);
}

} // namespace

const std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>>& fuzzTargets() {
    using enum HostKind;
    static const std::remove_cvref_t<decltype(fuzzTargets())> targets{
        {"amp_android", make<AmpBytes, Android>},
        {"amp_ios", make<AmpBytes, IOS>},
        {"status_android", make<StatusCodes, Android>},
        {"status_ios", make<StatusCodes, IOS>},
        {"service", make<ServiceAnswers, Android>},
        {"songs", make<SongRecords, IOS>},
        {"dates", make<DateTexts>}};
    return targets;
}

} // namespace tessary::test
