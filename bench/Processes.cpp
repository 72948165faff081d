// The launcher from outside, next to the bare window.
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "bench/Walks.h"

#include <QProcess>
#include <QTemporaryDir>

#include <ctime>

namespace tessary::bench {
namespace {

// An odd number, so the median is a launch that took place: the 16th of the 31 in order.
constexpr int LAUNCHES = 31;
constexpr int STILL_MILLISECONDS = 5000;

// Qt logs this line for each frame that has reached the window.
constexpr auto FRAME_LOG = "qt.scenegraph.time.renderloop.debug=true";
constexpr auto FRAME_DRAWN = "Frame rendered";
constexpr auto DIALS_LAID_OUT = "Dials laid out";

// A running program, whose answers and debug output are read as one stream.
class Program {
public:
    Program(const QString& path, const QStringList& arguments) {
        // Set in this process, from which the child inherits them. They also stay set for programs
        // started later by other means.
        qputenv("QT_LOGGING_RULES", FRAME_LOG);
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.start(path, arguments);
    }

    ~Program() {
        _process.closeWriteChannel();
        // Waits for the exit, so that the next program neither overlaps this one nor shares its
        // data folder with it. After the default 30 seconds the wait gives up, and QProcess's
        // destructor kills what is left.
        _process.waitForFinished();
    }

    // All reading goes through here, so a frame is counted only when its log line is read. Silence
    // for the default 30 seconds, the program's end or an "error: " line throws.
    QByteArray nextLine() {
        while (!_process.canReadLine())
            require(_process.waitForReadyRead(), _process.program() + " has fallen silent");
        QByteArray line = _process.readLine().trimmed();
        framesDrawn += line.contains(FRAME_DRAWN);
        require(!line.startsWith("error: "), line);
        return line;
    }

    void await(const char* text) {
        while (!nextLine().contains(text)) {
        }
    }

    void play(const QString& script) {
        for (const QString& command : script.split('\n', Qt::SkipEmptyParts)) {
            // One command at a time, each read up to its own "ok". A leftover "ok" would be taken
            // for the answer to the next command.
            _process.write(command.toUtf8() + '\n');
            while (nextLine() != "ok") {
            }
        }
    }

    // The high-water mark of the resident memory. The program must still be running, as its /proc
    // entry goes with it.
    double peakMegabytes() const { return megabytesOf(QString::number(_process.processId()), "VmHWM"); }

    // Of all its threads.
    double cpuMilliseconds() const {
        clockid_t clock{};
        timespec used{};
        require(clock_getcpuclockid(_process.processId(), &clock) == 0 && clock_gettime(clock, &used) == 0,
                "can't read the CPU time");
        return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
    }

    int framesDrawn = 0;

private:
    QProcess _process;
};

// A data folder that has seen its first start.
class Installation {
public:
    // The temporary Program is destroyed at the end of this statement, so the first start is over
    // before anyone calls start again.
    Installation() { start().play(AWAIT_CONNECTION); }

    Program start() const {
        return {TESSARY_LAUNCHER, {"--headless", "--verbose", "--script", "-", "--data-dir", _folder.path()}};
    }

private:
    QTemporaryDir _folder;
};

double timeBareWindow() {
    const Stopwatch watch;
    Program window(BARE_WINDOW, {});
    window.await(FRAME_DRAWN);
    // Read before the destructor waits for the exit, which therefore doesn't count.
    return watch.milliseconds();
}

double timeLaunch(const Installation& installation) {
    const Stopwatch watch;
    Program app = installation.start();
    app.await(DIALS_LAID_OUT);
    // In this order, because a frame drawn before the dials were laid out would not show them.
    app.await(FRAME_DRAWN);
    const double milliseconds = watch.milliseconds();
    // Checks the launch after the time is taken, so the check costs nothing in the figure.
    app.play("expect Gain 0");
    return milliseconds;
}

// It is gone too soon to be asked, and a child of this process would inherit this one's peak.
double peakOfBareWindow() {
    QProcess time;
    time.start("time", {"--format=%M", BARE_WINDOW});
    require(time.waitForFinished() && time.exitCode() == 0, "the bare window did not run");
    // The window's own log may share this stream, and GNU time writes its figure in kB after it,
    // on the last line.
    return time.readAllStandardError().trimmed().split('\n').last().toDouble() / 1024;
}

} // namespace

Rows launch() {
    const Installation installation;
    std::vector<double> app;
    std::vector<double> floor;
    for (int i = 0; i < LAUNCHES; ++i) {
        // Taking turns spreads a slow spell of the machine over both medians.
        floor.push_back(timeBareWindow());
        app.push_back(timeLaunch(installation));
    }
    return {{"launch until the dials are drawn, second start", ratio(median(app), median(floor)),
             "2 x the floor", median(app) <= 2 * median(floor)}};
}

Rows peakMemory() {
    const Installation installation;
    Program app = installation.start();
    app.play(AWAIT_CONNECTION);
    for (const SidePanel& panel : SIDE_PANELS)
        app.play(panel.open() + panel.close());

    const double peak = app.peakMegabytes();
    const double floor = peakOfBareWindow();
    return {{"peak memory, connected, every panel opened once",
             QString("+ %1 MB (%2 MB against %3 MB)").arg(figure(peak - floor), figure(peak), figure(floor)),
             "floor + 30 MB", peak - floor <= 30}};
}

Rows stillScreen() {
    const Installation installation;
    Program app = installation.start();
    app.play(AWAIT_CONNECTION + AWAIT_NAMES);

    // Drops the frames of connecting. Those of the wait are counted as play reads on to its "ok".
    app.framesDrawn = 0;
    const double cpuBefore = app.cpuMilliseconds();
    app.play("wait " + QString::number(STILL_MILLISECONDS));
    // 25 ms of CPU time in the 5000 ms make 0.5 %, the most that passes.
    const double percent = 100 * (app.cpuMilliseconds() - cpuBefore) / STILL_MILLISECONDS;
    const int frames = app.framesDrawn;

    // Shows that frames do get counted, so that a zero above means a still screen and not a
    // missing log.
    app.play("amp B0 46 7F\nexpect SAVE\nwait 100");
    require(app.framesDrawn > frames, "a knob turned on the amp drew no frame either");
    return {{"a still screen, connected",
             QString("%1 frames, %2 % of a core").arg(frames).arg(figure(percent)), "no frames, 0.5 %",
             frames == 0 && percent <= 0.5}};
}

} // namespace tessary::bench
