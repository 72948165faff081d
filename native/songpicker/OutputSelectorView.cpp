/*
 * Shows the chosen audio output on a bar that unfolds into a list of all outputs above it. The
 * list exists only while it is unfolded, so its pointer also tells whether it is open. The output
 * names are fetched again on showing, on unfolding and after a choice, and a choice is announced
 * with an event.
 */
#include "native/songpicker/OutputSelectorView.h"

#include "platform/display/DisplayStage.h"
#include "platform/sound/SoundOutput.h"

namespace tessary {
namespace {

constexpr Colour BAR_COLOUR = 0x262626;
constexpr Colour ROW_COLOUR = 0x3A3A3A;
constexpr Colour CHOSEN_ROW_COLOUR = 0x56683A;
constexpr Colour PRESSED_COLOUR = 0x505050;
constexpr Colour FAINT_TEXT_COLOUR = 0x8C8C8C;

constexpr double VEIL_ALPHA = 0.85;
constexpr double ROW_HEIGHT_SHARE = 0.72;
// Pixels
constexpr int INDENT = 28;
constexpr int ROW_GAP = 2;

constexpr Duration FADE_IN = 400ms;

} // namespace

OutputSelectorView::OutputSelectorView(const QRectF& area) {
    // The indent comes off the width as well, so the right edge stays put: an area from 0 to 600
    // gives a control from 28 to 600.
    moveTo(area.left() + INDENT, area.top());
    setSize({area.width() - INDENT, area.height()});
    setVisible(false);
    _bar = addChild<Button>("", look(BAR_COLOUR));
    _bar->setWidth(width());
    _bar->addEventListener(Button::TRIGGERED, this, &OutputSelectorView::toggleList);
}

// The app's theme has no say in a native control, which takes its sizes from its rectangle.
ButtonLook OutputSelectorView::look(Colour colour) const {
    const double rowHeight = height() * ROW_HEIGHT_SHARE;
    QFont font("Roboto");
    // The tighter dimension decides: a width of 570 allows 30 pixels and a row height of 80 allows
    // 40, so the text gets 30. A font can't have a pixel size of zero, hence the minimum for tiny
    // rectangles.
    font.setPixelSize(std::max(1, static_cast<int>(std::min(width() / 19, rowHeight / 2))));
    return {.text = {font, WHITE, FAINT_TEXT_COLOUR},
            .colour = colour,
            .pressedColour = PRESSED_COLOUR,
            .disabledColour = colour,
            .cornerRadius = rowHeight / 8,
            .height = rowHeight,
            .padding = rowHeight / 4};
}

void OutputSelectorView::show() {
    // Showing it twice doesn't start the fade again.
    if (isVisible())
        return;
    refreshOutputs();
    setVisible(true);
    setOpacity(0);
    tweenTo(Property::Alpha, 1, {FADE_IN, Easing::quadraticIn});
}

void OutputSelectorView::hide() {
    // Otherwise the list would still be unfolded at the next show.
    closeList();
    setVisible(false);
}

QStringList OutputSelectorView::refreshOutputs() {
    const QStringList names = SoundSystem::outputNames();
    // An output that has gone gives way to the first one listed, or to an empty name when there is
    // none.
    if (!names.contains(_chosen))
        _chosen = names.value(0);
    _bar->setLabel(names.isEmpty() ? "No audio output" : "Output: " + _chosen);
    _bar->setEnabled(!names.isEmpty());
    return names;
}

void OutputSelectorView::toggleList() {
    if (_list) {
        closeList();
        return;
    }
    const QStringList names = refreshOutputs();
    const double pitch = _bar->height() + ROW_GAP;
    _list = addChild<DisplayObject>();
    // The veil goes in before the rows, so that they lie above it and get their own touches.
    addVeil();
    // Counts up from minus the number of names, so the last row ends just above the bar: with
    // three names and a pitch of 62, the rows sit at -186, -124 and -62.
    for (qsizetype position = -names.size(); const QString& name : names) {
        auto* row = _list->addChild<Button>(name, look(name == _chosen ? CHOSEN_ROW_COLOUR : ROW_COLOUR));
        row->setWidth(width());
        row->setY(pitch * static_cast<double>(position++));
        row->addEventListener(Button::TRIGGERED, this, [this, name] { choose(name); });
    }
}

// Dims the screen behind the list, and a touch on it puts the list away.
void OutputSelectorView::addVeil() {
    // Children are placed relative to this control, so the veil is moved back by the control's own
    // position.
    auto* veil = _list->addChild<Quad>(QRectF(-position(), DisplayStage::current().size()), BLACK);
    veil->setOpacity(VEIL_ALPHA);
    veil->addEventListener(TOUCH, this, &OutputSelectorView::closeList);
    // The bar stays above the veil, where a tap on it can fold the list again.
    _bar->bringToFront();
}

void OutputSelectorView::closeList() {
    if (_list)
        _list->dispose();
}

void OutputSelectorView::choose(const QString& name) {
    _chosen = name;
    closeList();
    refreshOutputs();
    dispatchEvent(OUTPUT_CHOSEN, name);
}

} // namespace tessary
