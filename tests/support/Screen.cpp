/*
 * Turns a test's gestures and questions into work on the attached window. Input goes through a
 * Hand or a ScriptPlayer, both of which wait by advancing the virtual clock, so no real time has
 * to pass. The gestures and the direct looks at the stage settle the clock, so that the next check
 * sees their outcome. attach() has to come first, because the other methods use the window, hand
 * and player it sets up.
 */
#include "tests/support/Screen.h"

#include "desktop/script/Sights.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

constexpr Duration PANEL_SLIDE = 500ms;

} // namespace

// Attaching again replaces the hand and the player, so nothing keeps acting on the earlier window.
void Screen::attach(StageWindow& window, SimulatedAmp* amp) {
    _window = &window;
    const Hand::Wait wait = std::bind_front(&VirtualClock::advance, &_clock);
    _hand.emplace(window, wait);
    _player.emplace(window, _phone, amp, wait);
    window.show();
    window.requestActivate();
}

bool Screen::shows(const QString& what) const {
    _clock.settle();
    return findSight(_window->stage(), what).has_value();
}

QStringList Screen::texts() const {
    _clock.settle();
    QStringList texts;
    for (const Appearance& sight : sightsOn(_window->stage())) {
        if (sight.kind == Appearance::Kind::Text)
            texts << sight.name.trimmed();
    }
    return texts;
}

// An exception rather than an expectation, as there are no bounds to return. The message lists the
// texts on show. shows() has already settled the clock, so the second search sees the same stage.
QRectF Screen::boundsOf(const QString& what) const {
    if (!shows(what))
        throw std::runtime_error(
            QString("'%1' is not among: %2").arg(what, texts().join(" | ")).toStdString());
    return findSight(_window->stage(), what)->bounds;
}

Colour Screen::colourAt(QPointF point) const {
    _clock.settle();
    return _window->grabStage().pixel(point.toPoint()) & WHITE;
}

void Screen::tap(QPointF point) {
    _hand->tap(point);
    _clock.settle();
}

void Screen::press(QPointF point) {
    _hand->press(point);
    _clock.settle();
}

void Screen::move(QPointF point) {
    _hand->move(point);
    _clock.settle();
}

void Screen::release() {
    _hand->release();
    _clock.settle();
}

void Screen::drag(QPointF from, QPointF to, Duration duration) {
    _hand->drag(from, to, duration);
    _clock.settle();
}

void Screen::typeInto(const QString& what, const QString& text) {
    tap(what);
    EXPECT_TRUE(_hand->type(text)) << what.toStdString() << " is no input";
}

// A failed assertion leaves only this function: the remaining lines are not played, but the
// calling test goes on.
void Screen::play(const QString& script) {
    for (const QString& line : script.split('\n')) {
        const QString answer = _player->play(line).value_or("");
        ASSERT_FALSE(ScriptPlayer::isError(answer)) << (line + ": " + answer).toStdString();
    }
}

void Screen::openPanel(const QString& caption) {
    const QPointF tab = middleOf(caption);
    drag(tab, tab - QPointF(200, 0));
    _clock.advance(PANEL_SLIDE);
}

// Starts near the left edge and pulls right, against the direction of openPanel().
void Screen::closePanel() {
    drag({20, 20}, {300, 20});
    _clock.advance(PANEL_SLIDE);
}

} // namespace tessary::test
