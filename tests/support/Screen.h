// The app's window as a guitarist sees and touches it, on the virtual clock.
#pragma once

#include "desktop/script/ScriptPlayer.h"
#include "platform/display/Colour.h"
#include "platform/time/VirtualClock.h"

namespace tessary::test {

// WHAT is a whole text, or "@" and a picture's name. Whatever can't be done fails the test.
class Screen {
public:
    Screen(VirtualClock& clock, Phone& phone) : _clock(clock), _phone(phone) {}

    // Shows the window and follows it from now on.
    void attach(StageWindow& window, SimulatedAmp* amp = nullptr);

    bool shows(const QString& what) const;
    // In drawing order.
    QStringList texts() const;
    // Of the topmost one.
    QRectF boundsOf(const QString& what) const;
    QPointF middleOf(const QString& what) const { return boundsOf(what).center(); }
    // Draws a frame to find out.
    Colour colourAt(QPointF point) const;

    void tap(const QString& what) { tap(middleOf(what)); }
    void tap(QPointF point);
    void press(QPointF point);
    void move(QPointF point);
    void release();
    void drag(QPointF from, QPointF to, Duration duration = 200ms);
    // Taps the input that shows `what`, and replaces its text.
    void typeInto(const QString& what, const QString& text);
    // Lines of the launcher's script language.
    void play(const QString& script);

    // Drag a side panel by the tab with that caption, and let its slide end.
    void openPanel(const QString& caption);
    void closePanel();

private:
    VirtualClock& _clock;
    Phone& _phone;
    StageWindow* _window = nullptr;
    std::optional<Hand> _hand;
    std::optional<ScriptPlayer> _player;
};

} // namespace tessary::test
