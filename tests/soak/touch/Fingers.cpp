/*
 * Turns random numbers into touches on the app's stage. Each gesture is made of press, move and
 * lift, which remember where every finger lies, while the app's own clock is advanced between them
 * to give holds and drags their length. Presses are also counted by the class of what they hit, so
 * that a test can tell what the fingers have reached. Now and then a scripted way leads to a
 * screen that random touches would hardly open.
 */
#include "tests/soak/touch/Fingers.h"

#include "desktop/script/Sights.h"
#include "screens/Menus/MenuPanel.h"

namespace tessary::test {
namespace {

// What chance alone would seldom find, from the main screen. A step taps what it names, unless it begins with
// "<" (drag that tab out), "_" (hold it) or "=" (type the rest).
const std::vector<QStringList> WAYS{
    {"_Gain"},
    {"<AMP"},
    {"<FX"},
    {"<LIBRARY", "<PRESET"},
    {"<LIBRARY", "<PRESET", "@drillDown"},
    {"<PLAYBACK", "@tapToLoadTrack", "@play"},
    {"<MENU", "ZARN"},
    {"<MENU", "TUNER"},
    {"<MENU", "HELP", "Using Presets"},
    {"<MENU", "MY KESTRANE", "RESOLVE CONFLICTS"},
    {"<MENU", "MY KESTRANE", "LOGOUT", "REGISTER", "First Name", "=Bo", "Email", "=bo@example.org",
     "Password", "=secret", "Confirm Password", "=secret"},
    {"<MENU", "MY KESTRANE", "Password", "=" + QString(OtherPhone::PASSWORD), "LOGIN"},
};

// Empty and blank text, quotes, markup, wide characters, a mark that reverses the text's
// direction, and a line too long for most fields.
const QStringList TEXTS{"",           " ",     "Lead 2",           "bo@example.org",
                        "'; --%1\\0", "<b>Hi", "Grüße 音 🎸\u202E", QString(300, 'W')};

} // namespace

void Fingers::makeGesture() {
    // Of 100 gestures, about 55 are taps, 23 drags, 12 scrambles, 7 typing and 3 ways.
    const int kind = _dice.below(100);
    if (kind < 55)
        tap(pickPoint(), _dice.oneIn(40) ? _dice.upTo(5s) : _dice.upTo(60ms));
    else if (kind < 78)
        drag(pickPoint(), pickMovement(), _dice.oneIn(3) ? 300ms : 0ms);
    else if (kind < 90)
        scramble();
    else if (kind < 97)
        type(_dice.pick(TEXTS));
    else
        followWay();
    // A finger left lying would block what it lies on for most of the run.
    if (_dice.oneIn(3))
        liftAll();
}

void Fingers::liftAll() {
    for (int finger = 0; finger < FINGER_COUNT; ++finger)
        lift(finger);
}

// A class Knob in a namespace ends in "4KnobE". The length keeps BigKnob, with "7BigKnobE", from
// matching. A class outside any namespace has no final E and is not found.
int Fingers::touchesOn(const QByteArray& className) const {
    // In a type's mangled name, each part has its length before it.
    const QByteArray ending = QByteArray::number(className.size()) + className + 'E';
    const auto found = std::ranges::find_if(
        _touchesByClass, [&](const auto& entry) { return QByteArray(entry.first.name()).endsWith(ending); });
    return found == _touchesByClass.end() ? 0 : found->second;
}

// One point in three falls anywhere on the stage, as do all of them when nothing is in sight. The
// others fall within the bounds of something visible.
QPointF Fingers::pickPoint() {
    QRectF area = _it.stage().boundingRect();
    if (const auto sights = _dice.oneIn(3) ? std::vector<Appearance>() : sightsOn(_it.stage());
        !sights.empty()) {
        // What is drawn late lies on top.
        const double depth = std::pow(_dice.fraction(), 2) * static_cast<double>(sights.size());
        // Squaring favours small depths: with 20 sights, a fraction of 0.5 gives 5, the sixth from
        // the top. The fraction must stay below 1, or the index would run past the end.
        area = sights.rbegin()[static_cast<int>(depth)].bounds;
    }
    return area.topLeft() + QPointF{area.width() * _dice.fraction(), area.height() * _dice.fraction()};
}

// Moves mostly along one axis: a reach of 150 gives up to 150 one way and under 19 the other.
QPointF Fingers::pickMovement() {
    const int reach = _dice.pick({10, 150, 700});
    const auto length = [&](int share) { return _dice.between(-reach, reach) / static_cast<double>(share); };
    return _dice.oneIn(2) ? QPointF{length(1), length(8)} : QPointF{length(8), length(1)};
}

void Fingers::press(int finger, QPointF point) {
    // A finger that is still down has to end its old touch before it begins another.
    lift(finger);
    ++_touchCount;
    // Every ancestor counts as well, so a touch on a button is also one on the panel around it.
    // This comes before the touch is processed, which may change or remove these objects.
    for (const DisplayObject* object = _it.stage().hitTest(point); object; object = object->parentObject()) {
        const auto* panel = dynamic_cast<const MenuPanel*>(object);
        _touchesByClass[typeid(*object)] += _it.stage().isStarted() && (!panel || panel->isSnappedOut());
    }
    _down.at(finger) = point;
    _it.runtime.noteUserInput();
    _it.stage().processTouch(finger, TouchPhase::Began, point);
}

void Fingers::move(int finger, QPointF movement) {
    // The finger must be down. Its new place is kept, as the next move and the lift start from
    // there.
    _it.stage().processTouch(finger, TouchPhase::Moved, *_down.at(finger) += movement);
}

void Fingers::lift(int finger) {
    // Does nothing for a finger that is already up, so callers need not check.
    if (const std::optional<QPointF> point = std::exchange(_down.at(finger), std::nullopt))
        _it.stage().processTouch(finger, TouchPhase::Ended, *point);
}

void Fingers::tap(QPointF point, Duration held) {
    press(0, point);
    _it.clock.advance(held);
    lift(0);
}

void Fingers::drag(QPointF from, QPointF movement, Duration heldFirst) {
    constexpr int STEPS = 3;
    press(0, from);
    _it.clock.advance(heldFirst);
    for (int step = 0; step < STEPS; ++step) {
        _it.clock.advance(16ms);
        move(0, movement / STEPS);
    }
    lift(0);
}

// Half of the steps follow one another within a frame, before anything that they started has answered.
void Fingers::scramble() {
    for (int steps = _dice.between(2, 12); steps > 0; --steps) {
        const int finger = _dice.below(FINGER_COUNT);
        if (!_down.at(finger))
            press(finger, pickPoint());
        else if (_dice.oneIn(2))
            move(finger, pickMovement());
        else
            lift(finger);
        if (_dice.oneIn(2))
            _it.clock.advance(_dice.upTo(100ms));
    }
}

void Fingers::type(const QString& text) {
    Hand(_it.app->window(), {}).type(text);
}

void Fingers::followWay() {
    if (!_it.stage().isStarted())
        return;
    // The ways start from the main screen, and a finger left down could disturb their drags and
    // taps.
    liftAll();
    _it.returnToMainScreen();
    for (const QString& step : _dice.pick(WAYS))
        takeStep(step);
}

void Fingers::takeStep(const QString& step) {
    // "<MENU" is dragged by its label "MENU", while "@play" has no such prefix and is looked up
    // whole. A step must not be empty.
    const bool isTap = !QString("<_=").contains(step[0]);
    const QString what = isTap ? step : step.mid(1);
    if (step[0] == '=')
        return type(what);
    const std::optional<Appearance> sight = findSight(_it.stage(), what);
    // Only this step is dropped; the rest of the way is still tried.
    if (!sight)
        return;
    if (step[0] == '<')
        drag(sight->bounds.center(), {-200, 0}, 0ms);
    else
        tap(sight->bounds.center(), isTap ? 40ms : 3100ms);
    // Gives panels and screens time to appear before the next step looks for its target.
    _it.clock.advance(400ms);
}

} // namespace tessary::test
