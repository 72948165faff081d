/*
 * Makes the world around the app misbehave: its amp, a second amp, the phone, the service and
 * another phone on the same account. Each strike first ends a stall that has lasted too long, then
 * perhaps mends earlier trouble, and then causes at most one new mishap. While an upload is
 * stalled, no other service trouble or conflict is started.
 */
#include "tests/soak/touch/Mishaps.h"

#include "hub/Hub.h"
#include "services/TessaryService/PatchSyncManager.h"
#include "tests/support/DatabaseTest.h"

namespace tessary::test {
namespace {

// With the longest gesture on top, this is still too short for the request to time out.
constexpr Duration LONGEST_STALL = 5s;

} // namespace

Mishaps::Mishaps(SoakedApp& app, Dice& dice)
    : _it(app), _dice(dice), _secondAmp(app.rig.room().addAmp({.name = "ZARN Club 20", .firmware = {1, 2}})) {
    _it.phone.setFileDialog([this](const FileRequest&, Callback<QStringList> chosen) {
        // The song is listed twice, so it alone is chosen two times in five. The other answers
        // include a missing file, a database in place of a song, and no file at all.
        post(std::move(chosen).bind(_dice.pick<QStringList>(
            {{_it.song}, {_it.song}, {_it.song, "missing.mp3"}, {Database::filePath()}, {}})));
    });
}

void Mishaps::strike() {
    if (_stalledSince && Clock::now() - *_stalledSince > LONGEST_STALL)
        endStall();
    recover();
    // Of 1000 strikes, about 100 make an amp speak, 15 make one fail, 15 disturb the phone, 10 the
    // service and 3 cause a conflict. The other 857 do nothing more.
    const int kind = _dice.below(1000);
    if (kind < 100)
        ampSpeaks();
    else if (kind < 115)
        ampFails();
    else if (kind < 130)
        phoneInterferes();
    else if (kind < 140 && !_stalledSince)
        serviceFails();
    else if (kind < 143 && !_stalledSince)
        causeConflict();
}

void Mishaps::recover() {
    // An app that was deactivated by a mishap thus stays so for two strikes on average.
    if (_dice.oneIn(2))
        _it.runtime.activate();
    // Amp faults last longer, about 15 strikes, so that several gestures meet them.
    if (_dice.oneIn(15)) {
        _it.amp.faults = {};
        _it.amp.switchOn();
    }
    _it.amp.clearReceived();
    _secondAmp.clearReceived();
}

void Mishaps::ampSpeaks() {
    const auto byte = [this](int low, int high) {
        return static_cast<std::uint8_t>(_dice.between(low, high));
    };
    // Six shapes have a fixed first byte and bounded values; the last is two arbitrary bytes.
    // Where oneIn(4) is the value, it is 1 in a quarter of the cases and 0 otherwise.
    const Bytes message = _dice.pick<Bytes>({{0xB0, byte(70, 119), byte(0, 127)},
                                             {0xB0, byte(70, 119), byte(0, 8)},
                                             {0xB0, _dice.pick<std::uint8_t>({31, 63}), byte(0, 127)},
                                             {0xB0, 52, _dice.oneIn(4)},
                                             {0xC0, byte(0, 110)},
                                             {0xA0, byte(30, 70), byte(0, 4)},
                                             {byte(0, 255), byte(0, 255)}});
    (_secondAmp.isConnected() ? _secondAmp : _it.amp).send(message);
}

void Mishaps::ampFails() {
    // A third of the failures switch the main amp off, two ninths toggle the second one, and four
    // ninths set a fault. A new fault replaces the one before, so they do not add up.
    if (_dice.oneIn(3))
        _it.amp.switchOff();
    else if (_dice.oneIn(3))
        _secondAmp.isOn() ? _secondAmp.switchOff() : _secondAmp.switchOn();
    else
        _it.amp.faults = _dice.pick<AmpFaults>({{.replyDelay = 700ms},
                                                {.silent = true},
                                                {.forgetsEvery = 2},
                                                {.refusesConnections = true},
                                                {.refusesStores = true}});
}

void Mishaps::phoneInterferes() {
    if (_dice.oneIn(3))
        return _it.stage().cancelTouches();
    if (_dice.oneIn(20)) {
        // A stall must not outlive the app whose request it holds up.
        endStall();
        return _it.relaunch();
    }
    _it.runtime.deactivate();
    // Up to 6 s on top of a stall could let the held request time out, so time stands still here
    // while there is one.
    if (!_stalledSince)
        _it.clock.advance(_dice.pick<Duration>({0s, 1s, 6s}));
}

void Mishaps::serviceFails() {
    PatchSyncManager& manager = *_it.hub().patchSyncManager();
    // Lets requests already under way finish, so that they do not use up the trouble meant for the
    // next one.
    _it.clock.settle();
    // An alert may be holding an upload up, behind which no request would go out.
    if (_dice.oneIn(3) && _it.stage().isStarted()) {
        _it.stage().cancelTouches();
        _it.dismissAlerts();
        _stalledSince = Clock::now();
        return _it.service.stall(UPLOAD, [&] { manager.startPatchesSync(); });
    }
    // The replies are a server error, a refused login, a page that is no JSON, a body cut off
    // midway, and a success that reports a rejected save.
    _it.service.answerNext(_dice.oneIn(2) ? UPLOAD : _dice.pick(SERVICE_PATHS),
                           _dice.pick<ServiceReply>({{500},
                                                     {401, R"({"Message": "Please log in."})"},
                                                     {200, "<html>Hotel Wi-Fi</html>"},
                                                     {.body = "[{}, {}]", .cutOff = true},
                                                     {200, R"([{"ServerSaveResult": "InvalidData"}])"}}));
    manager.startServerSyncTest();
}

void Mishaps::causeConflict() {
    _it.clock.settle();
    const PatchList library = _it.hub().tessaryPatches();
    const int slot = _dice.oneIn(2) ? _it.hub().activePatchIndex() : _dice.below(std::ssize(library));
    const QString name = "Take " + QString::number(_dice.below(1000));
    _it.otherPhone.saves({OtherPhone::copyOf(*_dice.pick(library), slot, name + " there")});
    // Two times in three this phone changes the same slot before it syncs, so "Take 7 here" meets
    // "Take 7 there". Otherwise only the other phone's change comes in.
    if (!_dice.oneIn(3))
        _it.hub().savePatch({_dice.pick(library), name + " here", std::nullopt, slot}, {});
    _it.hub().patchSyncManager()->startPatchesSync();
}

// A relaunch calls this even when nothing is stalled.
void Mishaps::endStall() {
    _stalledSince.reset();
    _it.service.release();
}

} // namespace tessary::test
