/*
 * Starts the launcher as a child process in a temporary folder and judges it by its exit status
 * and its two output streams. A start that is refused ends with 2, a script file that meets an
 * error with 1, and commands from standard input with 0 even after errors. run() sees a process
 * through to its end, while start() alone serves the test that needs one still running.
 */
#include "tests/support/Printers.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tessary::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// An upper limit in real time, not a delay: the waits return as soon as the process has answered
// or ended.
constexpr int PATIENCE_MS = 120'000;

// Runs the real program, as an outside tool would.
class TheLauncher : public testing::Test {
protected:
    // Both streams are split into lines without the empty ones, so counting the entries counts the
    // lines that say something.
    struct Outcome {
        int status;
        QStringList output;
        QStringList errors;
    };

    void start(QProcess& process, const QStringList& options) const {
        process.setWorkingDirectory(folder.path());
        // A test's options come after the defaults, so its own --data-dir follows the "data" given
        // here. Relative paths count from the temporary folder, which is the working directory.
        process.start(TESSARY_LAUNCHER, QStringList{"--headless", "--data-dir", "data"} + options);
    }

    Outcome run(const QStringList& options, const QByteArray& input = {}) const {
        QProcess process;
        start(process, options);
        process.write(input);
        // The end of the input is what ends a launcher that reads commands with `--script -`.
        // Without it the wait below would last until the limit.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(PATIENCE_MS));
        const auto lines = [](const QString& text) { return text.split('\n', Qt::SkipEmptyParts); };
        return {process.exitCode(), lines(process.readAllStandardOutput()),
                lines(process.readAllStandardError())};
    }

    void write(const QString& name, const QByteArray& contents) const {
        // The file is closed when this goes out of scope, so the contents are written before a
        // launcher is started.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir folder;
};

TEST_F(TheLauncher, RefusesABadStartWithOneLine) {
    // An ordinary file, so that "file/inside" can't be made into a folder.
    write("file", "");
    const std::vector<QStringList> badStarts{
        {"--volume", "11"},
        {"--host", "toaster"},
        {"--amp", "tcp:nowhere"},
        {"--size", "640"},
        {"--size", "0x0"},
        {"--service", "http://example.com/"},
        {"--script", "missing"},
        {"--data-dir", "file/inside"},
        {"stray"},
    };
    for (const QStringList& options : badStarts) {
        // Names the options in a failure, since the loop shares its checks among all cases.
        SCOPED_TRACE(options.join(' ').toStdString());
        const Outcome outcome = run(options);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.output, IsEmpty());
        EXPECT_THAT(outcome.errors, SizeIs(1));
    }
}

TEST_F(TheLauncher, KeepsASecondLauncherOutOfItsDataFolder) {
    QProcess first;
    start(first, {"--script", "-"});
    // The answer to this command shows that the first launcher is up and has its folder. Without
    // that sign the second could get there first.
    first.write("wait 0\n");
    ASSERT_TRUE(first.waitForReadyRead(PATIENCE_MS));

    EXPECT_EQ(run({"--script", "-"}).status, 2);

    // A launcher that was killed leaves the folder usable.
    first.kill();
    // kill() doesn't wait. Until the process is gone, the folder may still be taken.
    first.waitForFinished(PATIENCE_MS);
    EXPECT_EQ(run({"--script", "-"}).status, 0);
}

TEST_F(TheLauncher, AnswersEachCommandOfStandardInputAndGoesOnAfterAnError) {
    // Nine lines of input give seven answers, as the comment and the blank line get none. The last
    // line has no line break and is carried out all the same.
    const Outcome outcome =
        run({"--script", "-", "--size", "1080x1920"},
            "# a comment\n\nexpect 'MENU' # another\nrelease\nexpect NOTHING 0\ntap \"open\n"
            "amp B0 4G\nstrum\nshot \"my shot.png\"");

    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output,
                ElementsAre("ok", "error: no touch is in progress", "error: NOTHING is not shown",
                            "error: a quote is left open", "error: not a hexadecimal byte: 4G",
                            "error: unknown command: strum", "ok"));
    EXPECT_THAT(outcome.errors, IsEmpty());
    // The picture proves two things: a quoted name may hold a space, and --size sets the size of
    // the screen.
    EXPECT_EQ(QImage(folder.filePath("my shot.png")).size(), QSize(1080, 1920));
}

TEST_F(TheLauncher, TracesTheHelpTopicsAsTheyLoad) {
    // The help screen lists the topics only once they have loaded.
    const Outcome outcome =
        run({"--script", "-", "--verbose", "--amp", "none"},
            "expect MENU\ndrag 605 1020 300 1020 200\ntap HELP\nexpect \"Getting Connected\"\n");
    // The last "ok" comes when the topic is on the screen, so the topics have been traced by the
    // time the launcher ends.
    EXPECT_THAT(outcome.output, ElementsAre("ok", "ok", "ok", "ok"));
    EXPECT_THAT(
        outcome.errors,
        testing::IsSupersetOf({"atlasName:connect, title:Getting Connected, displayOrder:0, screenCount:4",
                               "atlasName:preset, title:Using Presets, displayOrder:1, screenCount:4"}));
}

TEST_F(TheLauncher, StopsAScriptFileAtItsFirstError) {
    // The second `see` would add a third line of output if the script went on after the error.
    write("script.txt", "see\ntap NOTHING\nsee\n");

    const Outcome outcome = run({"--script", "script.txt"});

    EXPECT_EQ(outcome.status, 1);
    ASSERT_THAT(outcome.output, SizeIs(2));
    const QJsonArray sights = QJsonDocument::fromJson(outcome.output[0].toUtf8()).array();
    const auto tab =
        std::find_if(sights.begin(), sights.end(), [](QJsonValue sight) { return sight["text"] == "AMP"; });
    // Has to stop the test here, because the next line dereferences the iterator.
    ASSERT_NE(tab, sights.end());
    const QJsonObject amp = (*tab).toObject();
    // The label has to lie wholly inside x 570 to 639 and y 227 to 453, not just overlap it.
    EXPECT_TRUE(QRect(570, 227, 70, 227)
                    .contains(QRect(amp["x"].toInt(), amp["y"].toInt(), amp["w"].toInt(), amp["h"].toInt())));
}

} // namespace
} // namespace tessary::test
