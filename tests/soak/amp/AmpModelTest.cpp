// A guitarist and an amp act at random, each on their own, while the amp answers late, twice, out of order,
// short, not at all, or with a refusal. Whenever they have both stopped and the answers have all come, the
// screen must show what the amp plays, SAVE must show exactly when that differs from what the amp's slot
// stores, and no slot may have been stored that the guitarist did not save to.
#include "desktop/script/Sights.h"
#include "tests/soak/Dice.h"
#include "tests/soak/SoakedApp.h"
#include "tests/soak/amp/Sound.h"

#include <iostream>

namespace tessary::test {
namespace {

// Both stay on the first ten slots. The two slots beyond them are where the amp's faults may leave a read
// unanswered or answer it short: the app reads them as neighbours, and never needs to play them.
constexpr int SLOTS_IN_PLAY = 10;
constexpr std::array FAULTY_SLOTS{10, 99};
constexpr int ACTIONS_PER_SEQUENCE = 16;
// Longer than the slowest answer with its repeat, and the reads that follow it.
constexpr Duration TIME_TO_SETTLE = 15s;

constexpr std::array MAIN_DIALS{"Gain", "Bass", "Volume", "Middle", "Gate", "Treble"};
constexpr std::array AMP_PANEL_POWERS{"PRE-AMP", "POWER-AMP", "CABINET"};
constexpr std::array FX_PANEL_POWERS{"PEDAL", "MODULATION", "DELAY", "REVERB"};
constexpr std::array AMP_PANEL_DIALS{"Presence", "Resonance"};
constexpr std::array KNOBS{70, 71, 72, 73, 74, 83, 118, 119};
constexpr std::array SWITCHES{75, 81, 85, 103, 108, 114, 116};
constexpr int NEXT_PRESET = 101;
constexpr int PREVIOUS_PRESET = 108;

constexpr QPointF CARD{280, 110};
constexpr QRectF CARD_NUMBER{0, 0, 90, 80};
constexpr double CARD_WIDTH = 200;
constexpr QPointF TITLE{400, 170};
constexpr double PICKER_X = 352;
constexpr double PICKER_BELOW_CAPTION = 130;
constexpr double PICKER_TILE = 100;
constexpr double POWER_BUTTON_X = 550;
constexpr double DIAL_ABOVE_CAPTION = 100;
constexpr double FARTHEST_TURN = 320;

const QString REFUSAL = "There was an error sending the preset to ZARN.";

QString slotText(int slot) {
    return QString("%1").arg(slot, 2, 10, QChar('0'));
}

QString inMs(Duration duration) {
    return QString("%1 ms").arg(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

class AmpModel : public testing::TestWithParam<int> {
protected:
    AmpModel() : seed(GetParam() > 0 ? GetParam() : soakSeed()), dice(seed) {}

    void playSequence();
    void expectTheScreenShowsWhatTheAmpPlays();
    std::string repeatWith(int sequences) const;

    const int seed;
    Dice dice;
    SoakedApp it{HostKind::Android};
    std::vector<QString> steps;

private:
    void note(const QString& step);
    void upsetTheAmp();
    void rest();
    void guitaristActs();
    void ampActs();

    void swipeTheCard();
    void turnADial();
    void changeAPanel();
    void openTheSaveDialog();
    void actInTheSaveDialog();
    void pickAnotherSlot();
    void save();
    void goAwayAndBack();
    void selectOnTheAmp();
    void turnOnTheAmp();

    void turn(const QString& caption, double raisedBy);
    std::optional<int> numberIn(const QRectF& area);
    std::optional<int> cardSlot() { return numberIn(CARD_NUMBER); }
    std::optional<int> pickerSlot();
    bool dialogIsOpen() { return it.screen.shows("SAVE PRESET"); }
    bool shows(const QString& what) { return findSight(it.app->window().stage(), what).has_value(); }

    std::set<int> _savedTo;
    std::array<SimulatedPreset, SimulatedAmp::SLOT_COUNT> _asBefore;
};

void AmpModel::note(const QString& step) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    steps.push_back(QString("%1  %2").arg(now.count(), 8).arg(step));
}

std::string AmpModel::repeatWith(int sequences) const {
    return QString("SOAK_SEED=%1 SOAK_ROUNDS=%2 soak_tests --gtest_filter='AmpModel.*/soak'")
        .arg(seed)
        .arg(sequences)
        .toStdString();
}

void AmpModel::playSequence() {
    for (int slot = 0; slot < SimulatedAmp::SLOT_COUNT; ++slot)
        _asBefore[slot] = it.amp.slot(slot);
    upsetTheAmp();
    for (int action = 0; action < ACTIONS_PER_SEQUENCE && !testing::Test::HasFailure(); ++action) {
        if (dice.oneIn(3))
            ampActs();
        else
            guitaristActs();
        rest();
    }
    note("closes whatever is open");
    it.returnToMainScreen();
    it.clock.advance(TIME_TO_SETTLE);
    if (shows(REFUSAL)) {
        note("closes the alert");
        it.dismissAlerts();
    }
    it.amp.faults.refusesStores = false;
}

void AmpModel::upsetTheAmp() {
    AmpFaults& faults = it.amp.faults;
    faults = {};
    faults.replyDelay = dice.pick<Duration>({0ms, 150ms, 450ms, 1300ms, 2500ms});
    faults.replyJitter = dice.pick<Duration>({0ms, 0ms, 300ms, 1000ms});
    faults.seed = dice.between(1, 1'000'000);
    if (dice.oneIn(3))
        faults.repeatsAfter = dice.pick<Duration>({200ms, 1500ms});
    if (dice.oneIn(3))
        faults.unansweredSlots = {dice.pick(FAULTY_SLOTS)};
    if (dice.oneIn(3))
        faults.shortDumpSlots = {dice.pick(FAULTY_SLOTS)};
    faults.bareStoreReplies = dice.oneIn(2);

    QStringList told{"answers after " + inMs(faults.replyDelay)};
    if (faults.replyJitter > 0ms)
        told << QString("and up to %1 more (seed %2)").arg(inMs(faults.replyJitter)).arg(faults.seed);
    if (faults.repeatsAfter)
        told << "repeats each answer " + inMs(*faults.repeatsAfter) + " later";
    for (const int slot : faults.unansweredSlots)
        told << QString("never answers slot %1").arg(slot);
    for (const int slot : faults.shortDumpSlots)
        told << QString("answers slot %1 a byte short").arg(slot);
    if (faults.bareStoreReplies)
        told << "replies to stores without the slot";
    note("amp " + told.join(", "));
}

void AmpModel::rest() {
    const Duration pause = dice.oneIn(4) ? dice.upTo(3s) : dice.upTo(400ms);
    it.clock.advance(pause);
}

void AmpModel::guitaristActs() {
    if (shows(REFUSAL)) {
        note("closes the alert");
        return it.dismissAlerts();
    }
    if (dialogIsOpen())
        return actInTheSaveDialog();
    switch (dice.below(10)) {
    case 0:
    case 1:
        return swipeTheCard();
    case 2:
    case 3:
    case 4:
        return turnADial();
    case 5:
        return changeAPanel();
    case 6:
    case 7:
    case 8:
        return openTheSaveDialog();
    default:
        return goAwayAndBack();
    }
}

void AmpModel::ampActs() {
    if (dice.oneIn(2))
        selectOnTheAmp();
    else
        turnOnTheAmp();
}

void AmpModel::swipeTheCard() {
    const int shown = cardSlot().value_or(0);
    int step = dice.oneIn(2) ? 1 : -1;
    if (shown + step < 0 || shown + step >= SLOTS_IN_PLAY)
        step = -step;
    note(QString("swipes from %1 to %2").arg(slotText(shown), slotText(shown + step)));
    it.screen.drag(CARD, CARD - QPointF(step * CARD_WIDTH, 0), 100ms);
    it.clock.advance(1s);
}

void AmpModel::turnADial() {
    const QString caption = dice.pick(MAIN_DIALS);
    if (!shows(caption))
        return note("finds no dials to turn");
    turn(caption, dice.between(-FARTHEST_TURN, FARTHEST_TURN));
}

void AmpModel::turn(const QString& caption, double raisedBy) {
    note(QString("turns %1 by %2").arg(caption).arg(raisedBy));
    const QPointF dial = it.screen.middleOf(caption) - QPointF(0, DIAL_ABOVE_CAPTION);
    it.screen.press(dial);
    it.clock.advance(300ms);
    it.screen.move(dial - QPointF(0, raisedBy));
    it.screen.release();
}

void AmpModel::changeAPanel() {
    const bool fx = dice.oneIn(2);
    const QString tab = fx ? "FX" : "AMP";
    // The tabs stay hidden while the save dialog's panel slides away.
    if (!shows(tab))
        return note("waits for the tabs to come back");
    note("opens the " + tab + " panel");
    it.screen.openPanel(tab);
    if (const QString dial = dice.pick(AMP_PANEL_DIALS); !fx && dice.oneIn(3) && shows(dial)) {
        turn(dial, dice.between(-FARTHEST_TURN, FARTHEST_TURN));
    } else if (const QString caption = fx ? dice.pick(FX_PANEL_POWERS) : dice.pick(AMP_PANEL_POWERS);
               shows(caption)) {
        note("switches " + caption);
        it.screen.tap(QPointF(POWER_BUTTON_X, it.screen.middleOf(caption).y()));
    }
    it.clock.advance(300ms);
    it.screen.closePanel();
}

void AmpModel::openTheSaveDialog() {
    if (!shows("SAVE"))
        return turnADial();
    note("taps SAVE on the card");
    it.screen.tap("SAVE");
    it.clock.advance(500ms);
}

void AmpModel::actInTheSaveDialog() {
    switch (dice.below(8)) {
    case 0:
    case 1:
        return pickAnotherSlot();
    case 2: {
        const QString title = QString("Take %1").arg(dice.between(1, 99));
        note("types the title " + title);
        it.screen.tap(TITLE);
        // The dialog may have closed under the finger, or an alert come up.
        if (!dialogIsOpen() || shows(REFUSAL))
            return note("finds no title to type into");
        return it.screen.play("type \"" + title + '"');
    }
    case 3:
    case 4:
    case 5:
        return save();
    case 6:
        note("taps UNDO");
        return it.screen.tap("UNDO");
    default:
        note("closes the dialog");
        return it.screen.tap("@fx_close");
    }
}

void AmpModel::pickAnotherSlot() {
    const int from = pickerSlot().value_or(0);
    int by = dice.pick({-2, -1, 1, 2});
    if (from + by < 0 || from + by >= SLOTS_IN_PLAY)
        by = -by;
    note(QString("turns the amp's slot picker from %1 to %2").arg(slotText(from), slotText(from + by)));
    const QPointF picker(PICKER_X, it.screen.middleOf("AMP").y() + PICKER_BELOW_CAPTION);
    const QPointF to = picker - QPointF(by * PICKER_TILE, 0);
    it.screen.press(picker);
    it.clock.advance(300ms);
    it.screen.move(to + QPointF(1, 0));
    it.screen.move(to);
    it.screen.release();
    it.clock.advance(1s);
}

void AmpModel::save() {
    const std::optional<int> slot = pickerSlot();
    if (!slot)
        return note("finds no slot to save to");
    it.amp.faults.refusesStores = dice.oneIn(3);
    note(QString("taps SAVE into slot %1%2")
             .arg(slotText(*slot), it.amp.faults.refusesStores ? ", which the amp will refuse" : ""));
    _savedTo.insert(*slot);
    it.screen.tap("SAVE");
}

void AmpModel::goAwayAndBack() {
    const Duration away = dice.upTo(7s);
    note("puts the app in the background for " + inMs(away));
    it.screen.play("background");
    it.clock.advance(away);
    it.screen.play("foreground");
}

void AmpModel::selectOnTheAmp() {
    const int active = it.amp.activeSlot();
    int program = dice.below(SLOTS_IN_PLAY);
    if (dice.oneIn(3))
        program = active + 1 < SLOTS_IN_PLAY ? NEXT_PRESET : PREVIOUS_PRESET;
    note(QString("amp's own program change %1").arg(program));
    it.amp.send({0xC0, static_cast<std::uint8_t>(program)});
}

void AmpModel::turnOnTheAmp() {
    const int number = dice.oneIn(3) ? dice.pick(SWITCHES) : dice.pick(KNOBS);
    const bool isSwitch = std::ranges::find(SWITCHES, number) != SWITCHES.end();
    const int value = isSwitch ? dice.between(0, 1) : dice.between(0, 127);
    note(QString("amp's own control change %1 = %2").arg(number).arg(value));
    it.amp.send({0xB0, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(value)});
}

// The topmost: the rows of the list under the save dialog have numbers too.
std::optional<int> AmpModel::numberIn(const QRectF& area) {
    std::optional<int> topmost;
    for (const Appearance& sight : sightsOn(it.app->window().stage())) {
        bool isNumber = false;
        const int number = sight.name.trimmed().toInt(&isNumber);
        if (sight.kind == Appearance::Kind::Text && isNumber && sight.name.trimmed().size() == 2 &&
            area.contains(sight.bounds))
            topmost = number;
    }
    return topmost;
}

// The amp's picker lies between its caption and the library's.
std::optional<int> AmpModel::pickerSlot() {
    if (!shows("AMP") || !shows("LIBRARY"))
        return std::nullopt;
    const double top = it.screen.middleOf("AMP").y();
    const double bottom = it.screen.middleOf("LIBRARY").y();
    return numberIn({PICKER_X - PICKER_TILE / 2, top, PICKER_TILE, bottom - top});
}

void AmpModel::expectTheScreenShowsWhatTheAmpPlays() {
    SimulatedAmp& amp = it.amp;
    bool showsSave = false;
    const int slot = amp.activeSlot();
    const Sound onScreen = soundOnScreen(it.stage(), &showsSave);
    const Sound played = soundOf(slot, amp.activePreset());
    const bool differs = !soundsAlike(amp.activePreset(), amp.slot(slot));
    const auto picture = [&] {
        return QString("\n  the screen shows %1%2\n  the amp plays     %3\n  its slot stores   %4")
            .arg(describe(onScreen), showsSave ? ", with SAVE" : "", describe(played),
                 describe(soundOf(slot, amp.slot(slot))))
            .toStdString();
    };
    EXPECT_EQ(onScreen, played) << "The screen must show what the amp plays:" << picture();
    EXPECT_EQ(showsSave, differs) << "SAVE must show exactly when that differs from the slot:" << picture();

    for (const SimulatedAmp::Message& message : amp.receivedWithFlags()) {
        const Bytes& bytes = message.bytes;
        if (bytes.size() > 9 && bytes[0] == 0xF0 && bytes[7] == 0x72 && bytes[8] == 0x02)
            EXPECT_TRUE(_savedTo.contains(bytes[9])) << "A store went to slot " << int(bytes[9]);
    }
    for (int slot = 0; slot < SimulatedAmp::SLOT_COUNT; ++slot) {
        if (!_savedTo.contains(slot))
            EXPECT_EQ(it.amp.slot(slot), _asBefore[slot]) << "Slot " << slot << " changed without a save";
    }
    it.amp.clearReceived();
    _savedTo.clear();
}

TEST_P(AmpModel, TheScreenShowsWhatTheAmpPlaysWhateverItsTiming) {
    it.amp.clearReceived();
    const int sequences = soakRounds(3);
    int played = 0;
    for (; played < sequences && !HasFailure(); ++played) {
        steps.clear();
        playSequence();
        expectTheScreenShowsWhatTheAmpPlays();
        EXPECT_THAT(it.uncaughtErrors, IsEmpty());
        if (HasFailure()) {
            std::cout << "Sequence " << played + 1 << " of seed " << seed << ":\n";
            for (const QString& step : steps)
                std::cout << "  " << step.toStdString() << '\n';
            std::cout << "Repeat it with " << repeatWith(played + 1) << '\n';
        }
    }
    std::cout << "count: amp model sequences " << played << '\n';
}

// The suite's seeds, and with SOAK_SEED the soak's own, which is 0 here. Before the app weighed each answer
// against what had changed since its request, seed 1 lost a save into another slot to a late look-up, 5 went
// back to the slot before a swipe, 6 never read the slot it was on, 9 showed an edit that the amp no longer
// played, and 22 lost SAVE on the return from the background. Before it weighed an answer against every
// request that it may answer, 266 went back to a slot after two returns from the background; before a refused
// store and UNDO kept what the amp plays since, 73 lost SAVE, 274 a save and 408 an edit of the amp's own.
std::vector<int> seedsToPlay() {
    std::vector<int> seeds{1, 2, 5, 6, 9, 22, 73, 266, 274, 408};
    if (qEnvironmentVariableIsSet("SOAK_SEED"))
        seeds.push_back(0);
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(, AmpModel, testing::ValuesIn(seedsToPlay()), [](const auto& seed) {
    return seed.param == 0 ? std::string("soak") : "seed" + std::to_string(seed.param);
});

} // namespace
} // namespace tessary::test
