// A stack of screens that shows its top one. A push slides them to the left, a pop to the right.
#pragma once

#include "platform/display/DisplayObject.h"

namespace tessary {

class ScreenNavigator : public DisplayObject {
public:
    static constexpr EventType<> TRANSITION_COMPLETE{"transitionComplete"};

    ScreenNavigator(QSizeF area, Duration slideDuration, QEasingCurve slideEasing);

    // The screen, an empty container of the navigator's size, stays hidden until it is pushed.
    DisplayObject& addScreen(const QString& id);
    // The first screen appears without a slide. Both cut short a slide that is under way.
    void pushScreen(const QString& id);
    // The first screen stays.
    void popScreen();

private:
    // `direction` is -1 for the left and 1 for the right.
    void slide(DisplayObject* leaving, int direction);
    void endSlide();

    Motion _motion;
    std::map<QString, DisplayObject*> _screens;
    std::vector<DisplayObject*> _stack;
    DisplayObject* _leaving = nullptr;
    Tween _slide;
};

} // namespace tessary
