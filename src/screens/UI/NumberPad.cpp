/*
 * Lets a dial's value be typed, or tapped in for some units, on a pad laid over the container. The
 * pad is built at the first display and reused, with the entry, the tap key and the display's
 * width set anew for each dial. Each key changes `_entry` and calls showEntry(), so nothing
 * reaches the dial before confirm(). Every way out passes through hideNumberPad(), which lets go
 * of the dial.
 */
#include "screens/UI/NumberPad.h"

#include "core/util/util.h"
#include "platform/controls/TextInput.h"
#include "platform/display/DisplayStage.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/Control.h"

namespace tessary {
namespace {

// Design pixels
constexpr double FRAME = 5;
constexpr double CORNER_RADIUS = 15;
constexpr double MARGIN = 25;
constexpr double DISPLAY_HEIGHT = 80;
constexpr double KEY_SIDE = 108;
constexpr double KEY_GAP = 15;

constexpr double ANSWER_KEY_SHARE = 0.75;
constexpr double MODAL_ALPHA = 0.6;
constexpr QLatin1String TAPPED_UNIT{"ms"};

// From the pad's outer edge to its keys
double inset() {
    return scaledWhole(FRAME) + scaledWhole(MARGIN);
}

// At scale 1 the inset is 30 and the pitch 123, so column 1 of row 2 starts at x = 153 and y = 135
// + 246 = 381. Each length is rounded before it is added, which keeps the gaps equal.
QRectF keyPlace(int column, int row) {
    const double side = scaledWhole(KEY_SIDE);
    const double pitch = side + scaledWhole(KEY_GAP);
    const double top = inset() + scaledWhole(DISPLAY_HEIGHT) + scaledWhole(MARGIN);
    return {inset() + column * pitch, top + row * pitch, side, side};
}

QRectF digitPlace(int digit) {
    // Row 0 is at the top, so 7 lands in its first column, 5 in the middle and 1 at the left of
    // row 2. Zero sits alone between the two answer keys.
    return digit == 0 ? keyPlace(1, 3) : keyPlace((digit - 1) % 3, 2 - (digit - 1) / 3);
}

QRectF answerPlace(int column) {
    const QRectF key = keyPlace(column, 3);
    // Takes the same amount off the top and bottom: a key 108 high loses 14 at each end and
    // becomes 80.
    const double trim = std::round(key.height() * (1 - ANSWER_KEY_SHARE) / 2);
    return key.adjusted(0, trim, 0, -trim);
}

} // namespace

void NumberPad::displayNumberPad(Control& dial, DisplayObject& container, QPointF centre) {
    // Unhooks the dial that was shown before, if any; its interruption would otherwise close the
    // pad of the new one.
    hideNumberPad();
    if (!_pad)
        build();
    _dial = &dial;
    dial.addEventListener(Control::INTERRUPTED, this, &NumberPad::hideNumberPad);

    const Parameter& parameter = *dial.baseParameter();
    _entry = {dial.SettingValue(), parameter.max, static_cast<int>(parameter.step)};
    // Starts the measurement afresh, so that taps made for an earlier dial don't count.
    _tapTempo = {};
    const bool offersTap = parameter.unit == TAPPED_UNIT;
    _tapKey->setVisible(offersTap);
    // The display ends one column earlier when the tap key needs the last one. The backspace key
    // is placed from the display's right edge, so it has to follow.
    _display->setWidth(keyPlace(offersTap ? 1 : 2, 0).right() - _display->x());
    _backspaceKey->setX(_display->right() - _backspaceKey->width());
    showEntry();

    _pad->setPosition((centre - _pad->boundingRect().center()).toPoint());
    container.addChild(this);
}

void NumberPad::hideNumberPad() {
    // Empties `_dial` before the listeners go. With no dial there is nothing to unhook, so a
    // repeated call does no harm.
    if (const DisplayPtr<Control> dial = std::exchange(_dial, {}))
        dial->removeEventListeners(this);
    removeFromParent();
}

void NumberPad::build() {
    auto* modalLayer = addChild<Quad>(DisplayStage::current().boundingRect(), BLACK);
    modalLayer->setOpacity(MODAL_ALPHA);
    // The layer is added before the pad and so lies beneath it; a touch beside the pad closes it
    // without changing the dial.
    modalLayer->addEventListener(TOUCH, this, [this](const Touch& touch) {
        if (touch.ended())
            hideNumberPad();
    });

    // Measured from the last key of the grid plus one inset, so the outline follows any change to
    // the key sizes.
    const QRectF outline({}, keyPlace(2, 3).bottomRight() + QPointF(inset(), inset()));
    const double frame = scaledWhole(FRAME);
    _pad = addChild<RoundedRect>(outline, COLOR_TESSARY_GOLD, Corners::all(scaled(CORNER_RADIUS)));
    _pad->addChild<RoundedRect>(outline.adjusted(frame, frame, -frame, -frame), BLACK,
                                Corners::all(scaled(CORNER_RADIUS) - frame));

    buildDisplayRow({inset(), inset(), outline.width() - 2 * inset(), 1.0 * scaledWhole(DISPLAY_HEIGHT)});
    for (int digit = 0; digit < std::ssize(_digitKeys); ++digit) {
        const auto type = [this, digit] {
            _entry.type(digit);
            showEntry();
        };
        _digitKeys.at(digit) =
            addKey(QString::number(digit), TESSARY_BUTTON_ROUND, digitPlace(digit), {this, type});
    }
    addKey("CANCEL", TESSARY_BUTTON_RED, answerPlace(0), {this, &NumberPad::hideNumberPad});
    addKey("OK", TESSARY_BUTTON_GREEN, answerPlace(2), {this, &NumberPad::confirm});
}

void NumberPad::buildDisplayRow(const QRectF& row) {
    _display = _pad->addChild<TextInput>(TESSARY_TEXT_INPUT);
    _display->setPosition(row.topLeft());
    _display->setSize(row.size());
    _display->setEditable(false);
    _display->setTouchable(false);

    _backspaceKey = _pad->addChild<PictureButton>(Assets::picture("keypadBackspace"));
    _backspaceKey->setY(std::round(row.center().y() - _backspaceKey->height() / 2));
    _backspaceKey->addEventListener(Button::TRIGGERED, this, [this] {
        _entry.backspace();
        showEntry();
    });

    const auto tap = [this] {
        _entry.showMeasured(_tapTempo.tap().count());
        showEntry();
    };
    const QRectF column = keyPlace(2, 0);
    _tapKey =
        addKey("TAP", TESSARY_BUTTON_GOLD, {column.x(), row.y(), column.width(), row.height()}, {this, tap});
}

Button* NumberPad::addKey(const QString& label, StyleName style, const QRectF& place, Callback<> handler) {
    auto* key = _pad->addChild<Button>(label, style);
    key->setPosition(place.topLeft());
    key->setSize(place.size());
    key->addEventListener(Button::TRIGGERED, this, std::move(handler));
    return key;
}

void NumberPad::showEntry() {
    _display->setText(_entry.display());
    // Digits that the entry wouldn't accept next are disabled, so this has to run after each
    // change to it.
    for (int digit = 0; digit < std::ssize(_digitKeys); ++digit)
        _digitKeys.at(digit)->setEnabled(_entry.accepts(digit));
}

void NumberPad::confirm() {
    // Both are copied before the pad is hidden, because hiding clears `_dial`.
    const DisplayPtr<Control> dial = _dial;
    const std::optional<double> value = _entry.value();
    hideNumberPad();
    if (!dial || !value)
        return;
    // The entry was given the maximum but not the minimum, so the limits are applied here: with a
    // minimum of 20, an entry of 5 becomes 20. The value must be set before the update is sent,
    // which carries the parameter's current value.
    dial->setSettingValue(util::limitValue(*value, dial->baseParameter()->min, dial->baseParameter()->max));
    dial->sendControlUpdateToAmpForCurrentPatchParamValue();
}

} // namespace tessary
