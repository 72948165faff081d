#include "tests/soak/fuzz/FuzzTargets.h"

#include "core/util/DateTimeUtil.h"
#include "core/util/MidiUtil.h"
#include "hub/AccountActions.h"
#include "hub/Hub.h"
#include "native/songpicker/MediaLibrary.h"
#include "services/TessaryService/PatchSyncManager.h"
#include "services/TessaryService/RequestBodies.h"
#include "services/TessaryService/ServiceReplies.h"
#include "services/TessaryService/TessaryClient.h"
#include "services/nativeextensions/SongPicker.h"
#include "services/practice/MusicPlayer.h"
#include "services/practice/PlaylistManager.h"
#include "tests/soak/SoakedApp.h"

namespace tessary::test {
namespace {

// One beat of the queue that reads the amp's slots.
constexpr Duration BEAT = 200ms;
// The names come in threes, five requests a second.
constexpr Duration TIME_TO_READ_THE_AMP = 12s;

QByteArrayList withoutRepeats(const QByteArrayList& inputs) {
    QByteArrayList kept;
    for (const QByteArray& input : inputs) {
        if (!kept.contains(input))
            kept << input;
    }
    return kept;
}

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
    // What the simulated amp answers to the requests that the app made while it started, and to the others
    // that it can make, together with what a guitarist does on the amp's front panel.
    QByteArrayList ampMessages() {
        const Patch& patch = *it.hub().tessaryPatches().at(9);
        std::vector<Bytes> requests = it.amp.received();
        requests.insert(requests.end(),
                        {MidiUtil::BuildSysExForGetPatch(7), MidiUtil::BuildSysExForPatchSet(patch),
                         MidiUtil::BuildSysExForActivePatchSet(patch),
                         MidiUtil::BuildSysEx({MidiCodes::SYSEX_COMMAND_PATCH_1_INDEXED,
                                               MidiCodes::SYSEX_COMMAND_PATCH_2_GET_NAME, 5}),
                         MidiUtil::BuildSysEx({MidiCodes::SYSEX_COMMAND_PATCH_1_INDEXED,
                                               MidiCodes::SYSEX_COMMAND_PATCH_2_GET_9_NAMES, 90})});
        SimulatedAmp twin(it.amp.identity);
        QByteArrayList messages = answers(twin, requests);
        twin.faults.refusesStores = true;
        messages << answers(twin, {MidiUtil::BuildSysExForPatchSet(patch)});
        messages << firmwareUpdateAnswers(twin);
        messages = withoutRepeats(messages);
        for (const char* shortOnes : {"B0 46 7F B0 4D 10", "B0 1F 02 B0 3F 2C", "B0 52 03 B0 4C 02 B0 4B 00",
                                      "C0 05 C0 65 C0 6C", "B0 34 01 A0 28 03", "B0 34 00"})
            messages << QByteArray::fromHex(shortOnes);
        return messages;
    }

private:
    static QByteArrayList answers(SimulatedAmp& amp, const std::vector<Bytes>& requests) {
        const Owner listener;
        QByteArrayList answers;
        amp.accept({&listener,
                    [&](const Bytes& answer) {
                        answers << QByteArrayView(answer.data(), std::ssize(answer)).toByteArray();
                    }},
                   {});
        for (const Bytes& request : requests)
            amp.receive(request, true);
        return answers;
    }

    // The boot loader's answers to an image of one page.
    QByteArrayList firmwareUpdateAnswers(SimulatedAmp& amp) {
        const Bytes image{0x12, 0x80, 0xFF, 0x00};
        answers(amp, {MidiUtil::BuildSysExForForceBootloader()});
        it.clock.advance(SimulatedAmp::RESTART_TIME);
        return answers(amp,
                       {MidiUtil::BuildSysExForFirmwareUpdateRequest(SimulatedBootLoader::MCU, image.size()),
                        MidiUtil::BuildSysExForFirmwarePage(image)});
    }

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
        codes << textsOfAReconnection();
        for (const QByteArray& message : ampMessages())
            codes << "[MidiMsg]" + message;
        return withoutRepeats(codes);
    }

    // What the link tells the app while it finds the amp, connects and reads it.
    QByteArrayList textsOfAReconnection() {
        Owner listener;
        QByteArrayList texts;
        it.rig.link().addEventListener(ExtensionContext::STATUS, &listener,
                                       [&](const StatusEvent& event) { texts << event.code.toLatin1(); });
        Hub& hub = it.hub();
        hub.disconnectAmp();
        hub.scanForAmps();
        it.clock.settle();
        const auto listed = std::ranges::find(hub.ampsDetected(), it.amp.identity.name, &Amp::name);
        hub.connectAmp(static_cast<int>(listed - hub.ampsDetected().begin()));
        it.clock.advance(TIME_TO_READ_THE_AMP);
        return texts;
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
    // A whole library, as a sync after a reset brings it, would make every input that grew from it slow.
    static constexpr qsizetype LONGEST_SERVICE_SEED = 16 * 1024;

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
        return withoutRepeats(replies << theServicesOwnReplies());
    }

    void deliver(const QByteArray& input) override {
        if (input.size() < 2)
            return;
        const std::size_t request = static_cast<std::uint8_t>(input[0] - '0') % SERVICE_PATHS.size();
        it.service.answerNext(SERVICE_PATHS.at(request), {input[1] == ' ' ? 200 : 400, input.mid(2)});
        ask(request);
        // Each of a conflict's three answers gets its turn.
        it.tapIfShown(
            std::array{"Keep Local Preset", "Keep Preset from Other Phone", "-"}.at(input.size() % 3));
        it.dismissAlerts();
        it.service.forget();
        EXPECT_FALSE(it.hub().patchSyncManager()->isSyncInProgress());
    }

private:
    // Makes the request to that path, as the app does, and waits for the answer.
    void ask(std::size_t request) {
        PatchSyncManager& manager = *it.hub().patchSyncManager();
        TessaryClient& client = TessaryClient::getInstance();
        if (request == 1)
            client.getAuthToken(OtherPhone::EMAIL, OtherPhone::PASSWORD, {});
        else if (request == 2)
            manager.startServerSyncTest();
        else if (request == 4)
            manager.resetPatchesToFactoryPresets();
        else if (request == 5)
            AccountActions::signUp({"lin@example.org", "barre chord", "barre chord", "Lin", "Lark"}, {});
        else if (request == 6)
            client.postLogs({{LOG_LEVEL_ERROR, "The amp sent a preset that can't be read.", "Slot 3"}});
        else
            manager.startPatchesSync();
        it.clock.settle();
    }

    // What the service answered while the app started, and to a request of every kind after another phone
    // has changed a preset. The second sign-up is refused.
    QByteArrayList theServicesOwnReplies() {
        it.otherPhone.saves({OtherPhone::copyOf(*it.hub().tessaryPatches().at(9), 9, "Remote")});
        for (std::size_t request = 0; request < SERVICE_PATHS.size(); ++request) {
            ask(request);
            it.tapIfShown("Keep Preset from Other Phone");
            it.dismissAlerts();
        }
        ask(5);
        TessaryClient::getInstance().getAuthToken(OtherPhone::EMAIL, "wrong password", {});
        it.clock.settle();
        it.dismissAlerts();

        QByteArrayList replies;
        for (std::size_t request = 0; request < SERVICE_PATHS.size(); ++request) {
            for (const ServiceReply& reply : it.service.repliesFrom(SERVICE_PATHS.at(request))) {
                if (reply.body.size() <= LONGEST_SERVICE_SEED)
                    replies << QByteArray::number(request) + (reply.status == 200 ? ' ' : '!') + reply.body;
            }
        }
        it.service.forget();
        return replies;
    }
};

// The song is picked, shown and played.
struct SongRecords : AppTarget {
    explicit SongRecords(HostKind host) : AppTarget(host) {
        it.screen.openPanel("PLAYBACK");
        // Leaves the picker waiting, for the input to answer in its place.
        it.phone.setFileDialog([](const FileRequest&, const Callback<QStringList>&) {});
    }

    // The first is the record of a song as the phone's own picker sends it.
    QByteArrayList seeds() override {
        const QTemporaryDir artwork;
        return {
            importSong(it.song, artwork.path()).record.toUtf8(),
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
