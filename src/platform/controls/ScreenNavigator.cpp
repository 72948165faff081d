/*
 * Keeps the screens as hidden children and a stack of pointers to them, and slides from one to the
 * next with a tween. Push and pop call `endSlide` before they touch the stack, so at most one
 * screen is leaving at a time. `endSlide` is also what the motion calls when it is done; it does
 * nothing while `_leaving` is null.
 */
#include "platform/controls/ScreenNavigator.h"

#include <cmath>

namespace tessary {

ScreenNavigator::ScreenNavigator(QSizeF area, Duration slideDuration, QEasingCurve slideEasing)
    : _motion{slideDuration, std::move(slideEasing), {this, &ScreenNavigator::endSlide}} {
    setSize(area);
    setClip(true);
}

DisplayObject& ScreenNavigator::addScreen(const QString& id) {
    auto* screen = addChild<DisplayObject>();
    screen->setSize(size());
    screen->setVisible(false);
    _screens[id] = screen;
    return *screen;
}

void ScreenNavigator::pushScreen(const QString& id) {
    endSlide();
    _stack.push_back(_screens.at(id));
    _stack.back()->setVisible(true);
    if (_stack.size() > 1)
        slide(_stack[_stack.size() - 2], -1);
}

void ScreenNavigator::popScreen() {
    if (_stack.size() < 2)
        return;
    endSlide();
    DisplayObject* leaving = _stack.back();
    _stack.pop_back();
    _stack.back()->setVisible(true);
    slide(leaving, 1);
}

void ScreenNavigator::slide(DisplayObject* leaving, int direction) {
    _leaving = leaving;
    // A push at a width of 300 has a travel of -300: the leaving screen goes from 0 to -300, the
    // new one from 300 to 0. The second takes its place from the first's rounded one, so no gap
    // opens between them.
    const auto place = [this, travel = direction * width()](double progress) {
        _leaving->setX(std::round(travel * progress));
        _stack.back()->setX(_leaving->x() - travel);
    };
    place(0);
    _slide.start(_motion, place);
}

void ScreenNavigator::endSlide() {
    if (!_leaving)
        return;
    _slide.stop();
    // `_leaving` is cleared before the event goes out, so a listener can push or pop at once.
    std::exchange(_leaving, nullptr)->setVisible(false);
    _stack.back()->setX(0);
    dispatchEvent(TRANSITION_COMPLETE);
}

} // namespace tessary
