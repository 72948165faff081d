/*
 * Splits a line into words, finds the command in a table, checks the number of arguments and calls
 * the matching method. The methods act through the hand, the phone, the simulated amp or the
 * runtime, and throw by way of `refuse` when something can't be done. `play` turns that into an
 * error answer, so one bad command doesn't stop the player.
 */
#include "desktop/script/ScriptPlayer.h"

#include "desktop/Phone.h"
#include "desktop/script/Sights.h"
#include "desktop/script/Words.h"
#include "platform/runtime/Runtime.h"
#include "simulators/amp/SimulatedAmp.h"

#include <QFileInfo>

namespace tessary {
namespace {

constexpr Duration DEFAULT_PATIENCE = 5s;
constexpr Duration GLANCE_INTERVAL = 10ms;
constexpr qsizetype ANY = std::numeric_limits<qsizetype>::max();

[[noreturn]] void refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

double toNumber(const QString& word) {
    bool valid = false;
    const double number = word.toDouble(&valid);
    // The comparison is negated so that NaN, for which it is false, is refused as well. The limit
    // also keeps times in range: 1e12 ms is 1e18 ns, which still fits in 64 bits.
    if (!valid || !(std::abs(number) < 1e12))
        refuse("not a number: " + word);
    return number;
}

QPointF toPoint(const QStringList& words, int first = 0) {
    return {toNumber(words[first]), toNumber(words[first + 1])};
}

Duration toDuration(const QString& word) {
    if (toNumber(word) < 0)
        refuse("a time can't be negative: " + word);
    // Fractions of a millisecond are accepted and rounded to the nearest tick of `Duration`.
    return std::chrono::round<Duration>(toNumber(word) * 1ms);
}

Bytes toBytes(const QStringList& words) {
    Bytes bytes;
    for (const QString& word : words) {
        const QByteArray decoded = QByteArray::fromHex(word.toLatin1());
        // `fromHex` skips characters it doesn't know, so the result is encoded again and compared
        // with the word. "7" passes as "07" and "f07f" gives two bytes, but "0xf0" comes back as
        // "00f0" and is refused, as is the odd "fff".
        if (word.isEmpty() || decoded.toHex() != word.toLower().rightJustified(2, '0'))
            refuse("not a hexadecimal byte: " + word);
        bytes.insert(bytes.end(), decoded.begin(), decoded.end());
    }
    return bytes;
}

} // namespace

ScriptPlayer::ScriptPlayer(StageWindow& window, Phone& phone, SimulatedAmp* amp, Hand::Wait wait)
    : _window(window), _phone(phone), _amp(amp), _wait(wait), _hand(window, std::move(wait)) {}

std::optional<QString> ScriptPlayer::play(const QString& line) {
    // Nothing here means an open quote, while an empty list is a blank line, which gets no answer.
    std::optional<QStringList> words = splitWords(line);
    if (!words)
        return "error: a quote is left open";
    if (words->isEmpty())
        return std::nullopt;
    try {
        const QString command = words->takeFirst();
        return run(command, *words);
    } catch (const std::runtime_error& refusal) {
        return "error: " + QString(refusal.what());
    }
}

QString ScriptPlayer::run(const QString& command, const QStringList& arguments) {
    struct Command {
        const char* name;
        const char* usage;
        // Both bounds are inclusive and count the words after the command.
        qsizetype fewest;
        qsizetype most;
        // Null for `see`, which answers with JSON instead of "ok" and is handled apart in `run`.
        void (ScriptPlayer::*action)(const QStringList&);
    };
    static constexpr Command COMMANDS[] = {
        {"see", "", 0, 0, nullptr},
        {"expect", " WHAT [MS]", 1, 2, &ScriptPlayer::expect},
        {"expect-no", " WHAT [MS]", 1, 2, &ScriptPlayer::expectNo},
        {"tap", " WHAT, or tap X Y", 1, 2, &ScriptPlayer::tap},
        {"press", " X Y", 2, 2, &ScriptPlayer::press},
        {"move", " X Y", 2, 2, &ScriptPlayer::move},
        {"release", "", 0, 0, &ScriptPlayer::release},
        {"drag", " X1 Y1 X2 Y2 MS", 5, 5, &ScriptPlayer::drag},
        {"type", " TEXT", 0, ANY, &ScriptPlayer::type},
        {"pick", " FILE...", 0, ANY, &ScriptPlayer::pick},
        {"amp", " HEX..., amp off or amp on", 1, ANY, &ScriptPlayer::amp},
        {"background", "", 0, 0, &ScriptPlayer::background},
        {"foreground", "", 0, 0, &ScriptPlayer::foreground},
        {"wait", " MS", 1, 1, &ScriptPlayer::wait},
        {"shot", " FILE", 1, 1, &ScriptPlayer::shot},
    };

    const auto* known =
        std::ranges::find_if(COMMANDS, [&](const Command& each) { return command == each.name; });
    if (known == std::end(COMMANDS))
        refuse("unknown command: " + command);
    if (arguments.size() < known->fewest || arguments.size() > known->most)
        refuse("usage: " + command + known->usage);
    // This has to come before the call below, which would otherwise go through a null pointer.
    if (!known->action)
        return toJson(sightsOn(_window.stage()));

    (this->*known->action)(arguments);
    // What the command set off at once has happened by the time it is answered.
    _wait({});
    return "ok";
}

// Waits until the sight is shown, or until it is gone. It looks before it checks the deadline, so
// a time of 0 still gives one look.
void ScriptPlayer::await(const QStringList& arguments, bool shown) {
    const QString& what = arguments[0];
    const TimePoint deadline =
        Clock::now() + (arguments.size() > 1 ? toDuration(arguments[1]) : DEFAULT_PATIENCE);
    while (findSight(_window.stage(), what).has_value() != shown) {
        if (Clock::now() >= deadline)
            refuse(what + (shown ? " is not shown" : " is still shown"));
        // The last wait is cut to what is left: with 25 ms to go, the waits are about 10, 10 and 5
        // ms.
        _wait(std::min(GLANCE_INTERVAL, deadline - Clock::now()));
    }
}

void ScriptPlayer::tap(const QStringList& arguments) {
    requireFinger(false);
    // Two words are a point, and a single word is something to look for, even if it is a number.
    if (arguments.size() == 2)
        _hand.tap(toPoint(arguments));
    else if (const std::optional<Appearance> sight = findSight(_window.stage(), arguments[0]))
        _hand.tap(sight->bounds.center());
    else
        refuse(arguments[0] + " is not shown");
}

void ScriptPlayer::press(const QStringList& arguments) {
    requireFinger(false);
    _hand.press(toPoint(arguments));
}

void ScriptPlayer::move(const QStringList& arguments) {
    requireFinger(true);
    _hand.move(toPoint(arguments));
}

void ScriptPlayer::release(const QStringList&) {
    requireFinger(true);
    _hand.release();
}

void ScriptPlayer::drag(const QStringList& arguments) {
    requireFinger(false);
    // The arguments are converted before the hand touches anything, so a malformed number can't
    // leave the finger down.
    _hand.drag(toPoint(arguments), toPoint(arguments, 2), toDuration(arguments[4]));
}

void ScriptPlayer::type(const QStringList& arguments) {
    // The words are joined with single spaces. No words at all clear the input.
    if (!_hand.type(arguments.join(' ')))
        refuse("no input has the focus");
}

void ScriptPlayer::pick(const QStringList& arguments) {
    QStringList files;
    // Relative paths are resolved against the launcher's current folder. `pick` without a file
    // stands for a cancelled dialog.
    for (const QString& path : arguments)
        files << QFileInfo(path).absoluteFilePath();
    _phone.answerFileDialog(files);
}

void ScriptPlayer::amp(const QStringList& arguments) {
    if (!_amp)
        refuse("the amp is not the simulated one");
    // The whole list is compared, so "amp on 01" is not a switch; it goes to `toBytes`, which
    // refuses "on".
    if (arguments == QStringList{"on"})
        _amp->switchOn();
    else if (arguments == QStringList{"off"})
        _amp->switchOff();
    else
        _amp->send(toBytes(arguments));
}

void ScriptPlayer::background(const QStringList&) {
    Runtime::current().deactivate();
}

void ScriptPlayer::foreground(const QStringList&) {
    Runtime::current().activate();
}

void ScriptPlayer::wait(const QStringList& arguments) {
    _wait(toDuration(arguments[0]));
}

void ScriptPlayer::shot(const QStringList& arguments) {
    // The format is PNG whatever the file's extension says.
    if (!_window.grabStage().save(arguments[0], "PNG"))
        refuse("can't write " + arguments[0]);
}

// Keeps presses and releases alternating. A release without a press would otherwise throw
// `std::bad_optional_access` in the hand, which is no `std::runtime_error` and would get past the
// handler in `play`.
void ScriptPlayer::requireFinger(bool down) const {
    if (_hand.isDown() != down)
        refuse(down ? "no touch is in progress" : "a touch is in progress");
}

} // namespace tessary
