// Carries out the commands of a script on the running app.
#pragma once

#include "desktop/script/Hand.h"

namespace tessary {

class Phone;
class SimulatedAmp;

class ScriptPlayer {
public:
    // `amp` is null when the amp is not the simulated one.
    ScriptPlayer(StageWindow& window, Phone& phone, SimulatedAmp* amp, Hand::Wait wait);

    // The one line that answers the command: "ok", "error: " and a reason, or JSON. Missing for a line
    // without a command.
    std::optional<QString> play(const QString& line);
    static bool isError(const QString& answer) { return answer.startsWith("error: "); }

private:
    // Each throws a `std::runtime_error` with the reason when it can't be done.
    QString run(const QString& command, const QStringList& arguments);
    void await(const QStringList& arguments, bool shown);
    void expect(const QStringList& arguments) { await(arguments, true); }
    void expectNo(const QStringList& arguments) { await(arguments, false); }
    void tap(const QStringList& arguments);
    void press(const QStringList& arguments);
    void move(const QStringList& arguments);
    void release(const QStringList& arguments);
    void drag(const QStringList& arguments);
    void type(const QStringList& arguments);
    void pick(const QStringList& arguments);
    void amp(const QStringList& arguments);
    void background(const QStringList& arguments);
    void foreground(const QStringList& arguments);
    void wait(const QStringList& arguments);
    void shot(const QStringList& arguments);

    void requireFinger(bool down) const;

    StageWindow& _window;
    Phone& _phone;
    SimulatedAmp* _amp;
    Hand::Wait _wait;
    Hand _hand;
};

} // namespace tessary
