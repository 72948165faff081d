/*
 * Reduces a preset to text that can be compared with ==, once from what is drawn on the stage and
 * once from the amp's bytes. The screen side tells the texts apart by position alone, so the
 * limits below must follow the layout. The amp side turns bytes into the same texts through the
 * model tables and the dial rounding. Comparing two presets takes another path: it rounds their
 * dial bytes and compares the presets whole, so differences that Sound leaves out, such as the
 * power amp's dials, count there too.
 */
#include "tests/soak/amp/Sound.h"

#include "desktop/script/Sights.h"

#include <QRegularExpression>

#include <cmath>

namespace tessary::test {
namespace {

struct Dial {
    const char* caption;
    int controlChange;
};
// Each runs from 0 to 10 in tenths.
constexpr std::array MAIN_DIALS = std::to_array<Dial>(
    {{"Gain", 70}, {"Bass", 71}, {"Middle", 72}, {"Treble", 73}, {"Volume", 74}, {"Gate", 83}});
constexpr std::array POWER_AMP_DIALS{118, 119};

constexpr int PRE_AMP_MODEL = 82;
constexpr int POWER_AMP_MODEL = 115;
constexpr int CABINET_MODEL = 117;
// The control's value is the index, so the order matters here and in the two tables below: 2 is
// Velvet Lounge.
constexpr std::array PRE_AMPS{"Glass Harbour", "Porch Light",   "Velvet Lounge", "Cedar Top",
                              "Copper Chime",  "Dust Road",     "Back Alley",    "Ember Stack",
                              "Honey Smoke",   "Night Freight", "Comet Tail",    "Iron Orchard",
                              "Tar Kettle",    "Storm Cellar"};
constexpr std::array POWER_AMPS{"Kindling 15", "Lamplight 30", "Boiler 50", "Smelter 100"};
constexpr std::array CABINETS{"1x8 Biscuit",    "1x12 Parlour", "1x15 Barrel",  "2x12 Belfry",
                              "2x12 Strongbox", "4x10 Boxcar",  "4x12 Old Oak", "4x12 Granite"};

// The card lies on the top bar, left of the side panels' tabs, in three rows.
constexpr double CARD_RIGHT = 560;
// A row is chosen by a text's bottom edge, and the limit itself belongs to the upper row: a box
// that ends at 80 is still in the name row.
constexpr double NAME_ROW_BOTTOM = 80;
constexpr double PRE_AMP_ROW_BOTTOM = 140;
constexpr double CARD_BOTTOM = 200;
constexpr double CABINET_LEFT = 280;
// A dial's value stands above its caption, and the mark of its stored value is smaller.
constexpr double DIAL_HEIGHT = 200;
constexpr double DIAL_HALF_WIDTH = 60;

// Bytes 0 to 127 share 101 readings, so neighbours can look the same: 2 gives 1.57 and 3 gives
// 2.36, both round to 2, and both show "0.2".
QString shownValue(int byte) {
    return QString::number(std::round(byte * 100.0 / 127) / 10, 'f', 1);
}

// A value past the table's end still gets a distinct text: pre-amp 14 becomes "model 14".
QString modelName(std::span<const char* const> models, int byte) {
    return byte < std::ssize(models) ? models[byte] : QString("model %1").arg(byte);
}

// Replaces each dial's byte by one that stands for its reading: 2 and 3 both show 0.2, and 0.2 *
// 12.7 = 2.54 makes both 3. Works on a copy, and leaves everything but the dials exact.
SimulatedPreset asShown(SimulatedPreset preset) {
    const auto canonical = [&](int number) {
        preset.setControl(number,
                          static_cast<int>(std::round(shownValue(preset.control(number)).toDouble() * 12.7)));
    };
    for (const Dial& dial : MAIN_DIALS)
        canonical(dial.controlChange);
    for (const int number : POWER_AMP_DIALS)
        canonical(number);
    return preset;
}

} // namespace

QString describe(const Sound& sound) {
    QStringList dials;
    for (const auto& [caption, value] : sound.dials)
        dials << caption + ' ' + value;
    // One call fills all the places, so a "%1" inside a preset's name is not taken for a
    // placeholder.
    return QString("%1 %2 (%3, %4, %5) %6")
        .arg(sound.slot, sound.name, sound.preAmp, sound.powerAmp, sound.cabinet, dials.join(", "));
}

Sound soundOnScreen(const DisplayStage& stage, bool* showsSave) {
    static const QRegularExpression slotNumber("^[0-9][0-9]$");
    const std::vector<Appearance> sights = sightsOn(stage);
    Sound sound;
    bool save = false;
    for (const Appearance& sight : sights) {
        const QRectF& box = sight.bounds;
        const QString text = sight.name.trimmed();
        if (sight.kind != Appearance::Kind::Text || box.left() < 0 || box.right() > CARD_RIGHT ||
            box.bottom() > CARD_BOTTOM)
            continue;
        // Only the first two-digit text is the slot; a later one, such as a preset named "42",
        // becomes the name.
        if (box.bottom() <= NAME_ROW_BOTTOM) {
            if (text == "SAVE")
                save = true;
            else if (slotNumber.match(text).hasMatch() && sound.slot.isEmpty())
                sound.slot = text;
            else
                sound.name = text;
        } else if (box.bottom() <= PRE_AMP_ROW_BOTTOM) {
            sound.preAmp = text;
        } else {
            (box.left() < CABINET_LEFT ? sound.powerAmp : sound.cabinet) = text;
        }
    }
    // The caption must lie below the card, or a preset named "Bass" could pass for the dial.
    for (const Dial& dial : MAIN_DIALS) {
        const auto caption = std::ranges::find_if(sights, [&](const Appearance& sight) {
            return sight.kind == Appearance::Kind::Text && sight.name.trimmed() == dial.caption &&
                   sight.bounds.top() > CARD_BOTTOM;
        });
        if (caption == sights.end())
            continue;
        // Of the texts in the column above the caption the tallest wins, which passes over the
        // smaller stored mark.
        const Appearance* value = nullptr;
        for (const Appearance& sight : sights) {
            const QRectF& box = sight.bounds;
            if (sight.kind == Appearance::Kind::Text && box.bottom() <= caption->bounds.top() &&
                box.top() > caption->bounds.top() - DIAL_HEIGHT &&
                std::abs(box.center().x() - caption->bounds.center().x()) < DIAL_HALF_WIDTH &&
                (!value || box.height() > value->bounds.height()))
                value = &sight;
        }
        // "?" never equals a reading from soundOf, so a dial without a value shows up as a
        // difference.
        sound.dials[dial.caption] = value ? value->name.trimmed() : "?";
    }
    if (showsSave)
        *showsSave = save;
    return sound;
}

// The name is trimmed because the texts from the screen are too.
Sound soundOf(int slot, const SimulatedPreset& preset) {
    Sound sound{.slot = QString("%1").arg(slot, 2, 10, QChar('0')),
                .name = QString::fromStdString(preset.name()).trimmed(),
                .preAmp = modelName(PRE_AMPS, preset.control(PRE_AMP_MODEL)),
                .powerAmp = modelName(POWER_AMPS, preset.control(POWER_AMP_MODEL)),
                .cabinet = modelName(CABINETS, preset.control(CABINET_MODEL))};
    for (const Dial& dial : MAIN_DIALS)
        sound.dials[dial.caption] = shownValue(preset.control(dial.controlChange));
    return sound;
}

bool soundsAlike(const SimulatedPreset& one, const SimulatedPreset& other) {
    return asShown(one) == asShown(other);
}

} // namespace tessary::test
