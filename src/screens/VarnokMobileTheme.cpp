/*
 * Works out the looks that controls ask for by style name. The tables hold sizes in design pixels
 * and colours; the constructor takes the scale from the stage, loads the fonts and turns each row
 * into a finished look in a map. The lookOf() functions do the conversion, the one for buttons
 * building on the one for text. The alert's title and button have no style name, so showAlert()
 * converts them when it is called.
 */
#include "screens/VarnokMobileTheme.h"

#include "platform/controls/Alert.h"
#include "platform/display/DisplayStage.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace tessary {
namespace {

// The smallest stage that every screen fits at scale 1.
constexpr QSizeF DESIGN_SIZE{640, 960};

constexpr Colour PAPER = 0xF2F0E9;
constexpr Colour MUTED = 0xB9B7AF;
constexpr Colour FADED = 0x96958F;
constexpr Colour INK = 0x14120B;
constexpr Colour WARNING = 0xF0483E;

// lookOf() uses these as indexes into its list of weights, so a face added or moved here has to be
// added or moved there.
enum class Face { Light, Regular, Italic, Medium, Bold };

// Sizes in these tables are design pixels.
struct Type {
    int size;
    Face face = Face::Regular;
    Colour colour = PAPER;
    Colour disabledColour = FADED;
};

// What a row leaves out comes from the defaults of Type: {27} is a regular face in PAPER that
// turns FADED when disabled. A name should appear once, as a later row would replace an earlier
// one.
constexpr std::pair<StyleName, Type> TEXTS[] = {
    {SMALLEST_LABEL, {21, Face::Regular, MUTED}},
    {SMALL_LABEL, {22, Face::Medium}},
    {MEDIUM_LABEL, {27}},
    {LARGE_LABEL, {36, Face::Light}},
    {LARGE_LABEL_RED, {36, Face::Bold, WARNING}},
    {CLEAR_LABEL, {24}},
    {CLEAR_LABEL_LARGE, {32, Face::Medium}},
    {CLEAR_LABEL_ITALIC, {24, Face::Italic}},
    {HELP_HEADER, {34, Face::Light}},
    {MENU_TAB_LABEL, {29}},
    {MENU_TAB_LABEL_RED, {29, Face::Bold, WARNING}},
    {CONTROL_LABEL, {27, Face::Regular, PAPER, MUTED}},
    {CONTROL_VALUE, {46, Face::Light}},
    {COVER_FLOW_VALUE_LABEL, {44, Face::Medium, INK, MUTED}},
    {COVER_FLOW_LIGHT_VALUE_LABEL, {44, Face::Medium, PAPER, MUTED}},
    {DEVICE_NAME_LABEL, {32, Face::Light}},
    {DEVICE_NAME_VALUE_LABEL, {28, Face::Medium}},
    {DEVICE_NAME_PARAMETER_LABEL, {21, Face::Medium}},
    {DEVICE_NAME_PARAMETER_VALUE, {19, Face::Regular, 0xDAD2CB}},
    {PATCH_NUMBER_LABEL, {36, Face::Medium}},
    {PATCH_NUMBER_LABEL_BLACK, {36, Face::Medium, INK}},
    {PATCH_NUMBER_LABEL_LARGE_BLACK, {58, Face::Medium, INK}},
    {PATCH_NAME_LABEL, {36}},
    {TOP_BAR_PATCH_PRE_AMP_LABEL, {29, Face::Medium}},
    {TOP_BAR_PATCH_POWER_AMP_AND_CABINET_LABEL, {25}},
    {PATCH_LIST_NUMBER_LABEL, {36, Face::Bold}},
    {PATCH_LIST_NAME_LABEL, {34}},
    {TRACK_ARTIST_LABEL, {26, Face::Regular, MUTED}},
    {TRACK_NAME_LABEL, {30, Face::Medium}},
    {TRACK_TIME_LABEL, {24}},
};

constexpr Type ALERT_TITLE{27, Face::Medium};

struct ButtonStyle {
    StyleName name;
    Colour colour;
    // A row that gives its own type replaces all of this, which is why TESSARY_BUTTON_GOLD repeats
    // the size and face just to change the text colour.
    Type type{27, Face::Medium};
    double cornerRadius = 10;
};

constexpr double BUTTON_HEIGHT = 80;
constexpr double BUTTON_PADDING = 10;
// Its name is empty because it is not put in the button map; showAlert() hands its look straight
// to the alert.
constexpr ButtonStyle ALERT_BUTTON{{}, COLOR_TESSARY_BLUE};
constexpr ButtonStyle BUTTONS[] = {
    {TESSARY_BUTTON_GREEN, 0x366334},
    {TESSARY_BUTTON_DARK_GOLD, 0x615633},
    {TESSARY_BUTTON_RED, 0x8C1D1D},
    {TESSARY_BUTTON_GOLD, COLOR_TESSARY_GOLD, {27, Face::Medium, INK}},
    {TESSARY_BUTTON_MID_GOLD, 0x78694D},
    {TESSARY_BUTTON_ROUND, 0x383837, {46, Face::Light, PAPER, 0x555552}, 54},
};

struct InputStyle {
    StyleName name;
    Colour colour;
    Type type;
    double cornerRadius;
    double height;
};

constexpr double INPUT_PADDING = 16;
constexpr InputStyle TEXT_INPUTS[] = {
    {TESSARY_TEXT_INPUT, 0x1D1D1B, {44, Face::Light}, 10, 80},
    {TESSARY_TEXT_INPUT_BLUE, COLOR_TESSARY_BLUE_LABEL, {27, Face::Regular, PAPER, 0x86A5AB}, 6, 68},
    {TESSARY_TEXT_INPUT_KEYLINE, BLACK, {32}, 0, 60},
};

void loadFonts() {
    // A static local is initialised only once, so making a second theme does not load the fonts
    // again.
    [[maybe_unused]] static const bool loaded = [] {
        // This comes before the app lays out any text. Told that the fonts have changed, the windows would
        // throw away every font engine at their next frame and lay out every text again.
        const QSignalBlocker quiet(qGuiApp);
        for (const char* face : {"Light", "Regular", "Italic", "Medium", "Bold"}) {
            // Given the file's name, Qt would make two copies of it. This way it is read in place.
            const QResource file(QString(":/fonts/Roboto-%1.ttf").arg(face));
            QFontDatabase::addApplicationFontFromData(file.uncompressedData());
        }
        return true;
    }();
}

TextLook lookOf(const Type& type) {
    // In the order of Face. Italic shares the normal weight and differs only by setItalic() below.
    constexpr std::array weights{QFont::Light, QFont::Normal, QFont::Normal, QFont::Medium, QFont::Bold};
    QFont font("Roboto");
    // Qt takes no pixel size below 1, which a very small stage could round down to. At scale 1.5,
    // a size of 22 becomes 33.
    font.setPixelSize(std::max(1, qRound(scaled(type.size))));
    font.setWeight(weights.at(static_cast<std::size_t>(type.face)));
    font.setItalic(type.face == Face::Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return {font, type.colour, type.disabledColour};
}

ButtonLook lookOf(const ButtonStyle& style) {
    // The pressed and disabled colours are derived from the one in the table, so a new button
    // needs only one. The height is rounded to give whole pixels.
    return {.text = lookOf(style.type),
            .colour = style.colour,
            .pressedColour = blend(style.colour, WHITE, 0.25),
            .disabledColour = darken(style.colour, 0.45),
            .cornerRadius = scaled(style.cornerRadius),
            .height = std::round(scaled(BUTTON_HEIGHT)),
            .padding = scaled(BUTTON_PADDING)};
}

} // namespace

// The smaller ratio wins, so the design fits both ways: a stage of 1280 by 1440 gives min(2, 1.5)
// = 1.5.
VarnokMobileTheme::VarnokMobileTheme(QSizeF stageSize)
    : _scale(std::min(stageSize.width() / DESIGN_SIZE.width(), stageSize.height() / DESIGN_SIZE.height())) {
    loadFonts();
    for (const auto& [name, type] : TEXTS)
        _texts[name] = lookOf(type);
    for (const ButtonStyle& style : BUTTONS)
        _buttons[style.name] = lookOf(style);
    for (const InputStyle& style : TEXT_INPUTS) {
        _textInputs[style.name] = {lookOf(style.type), style.colour, scaled(style.cornerRadius),
                                   std::round(scaled(style.height)), scaled(INPUT_PADDING)};
    }
    _checkBoxes[TESSARY_CHECKBOX] = {lookOf(Type{32}), PAPER, std::round(scaled(44)), scaled(80)};
    _checkBoxes[TESSARY_CHECKBOX_SMALL] = {lookOf(Type{24}), PAPER, std::round(scaled(36)), scaled(64)};
    // textLook() reads the map filled above, so this line has to come after the loop over TEXTS.
    _checkBoxes[MEDIUM_LABEL] = {textLook(MEDIUM_LABEL), PAPER, std::round(scaled(36)), scaled(64)};
}

Qt::Alignment VarnokMobileTheme::alignment(StyleName name) const {
    static const std::map<StyleName, Qt::Alignment> alignments{{HALIGN_CENTRE, Qt::AlignHCenter},
                                                               {HALIGN_RIGHT, Qt::AlignRight}};
    // at() throws std::out_of_range for a name that is not listed; there is no default alignment.
    return alignments.at(name);
}

Colour VarnokMobileTheme::listBackground(StyleName name) const {
    static const std::map<StyleName, Colour> backgrounds{{LIST_BG_SETTINGS_MENU, SETTINGS_MENU_BG_COLOUR}};
    return backgrounds.at(name);
}

void VarnokMobileTheme::showAlert(AlertContents contents) {
    // The alert is added to the current stage, so there has to be one by the time this is called.
    DisplayStage::current().addChild<Alert>(contents, AlertLook{lookOf(ALERT_TITLE), textLook(MEDIUM_LABEL),
                                                                lookOf(ALERT_BUTTON), COLOR_TESSARY_BLUE_MID,
                                                                BACKGROUND_COLOUR_TESSARY});
}

} // namespace tessary
