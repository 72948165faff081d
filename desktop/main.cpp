/*
 * Takes the launcher from its arguments to its exit status. It reads the options, sets up tracing,
 * opens the script, picks a display, claims the data folder and creates the Qt application, and
 * only then builds and runs the `Launcher`. Exceptions that reach `main` become one line on
 * standard error.
 */
#include "desktop/Launcher.h"
#include "desktop/WidgetsModule.h"
#include "desktop/script/ScriptSource.h"
#include "platform/runtime/Module.h"
#include "platform/runtime/Trace.h"

#include <QDir>
#include <QFile>

#include <sys/file.h>

#include <iostream>

namespace tessary {
namespace {

// Differs from `EXIT_FAILURE`, which is the status of a script with a failed command.
constexpr int EXIT_BAD_START = 2;

// Holds the folder for this launcher until the file is closed or the process ends, however it ends.
std::unique_ptr<QFile> claimDataFolder(const QString& path) {
    auto lock = std::make_unique<QFile>(path + "/launcher.lock");
    if (!QDir().mkpath(path) || !lock->open(QFile::WriteOnly))
        throw LaunchError("Can't use " + path + " as the data folder.");
    // QLockFile would make the start wait for the disk.
    if (flock(lock->handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw LaunchError("Another launcher is using the data folder " + path + '.');
    // The lock belongs to the open file, not to the file's existence, so a file left over from an
    // earlier run doesn't block a start.
    return lock;
}

// Qt reads these variables when the application object is created, so this has to run before that.
void chooseDisplay(bool headless) {
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    } else if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                   qEnvironmentVariableIsEmpty)) {
        throw LaunchError("There is no display; use --headless.");
    }
}

// Qt's remarks on the machine belong to the debug output.
void traceQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A plain `qWarning` has the category "default" and is printed, while a warning in one of Qt's
    // own categories is only traced. Critical and fatal messages are printed whatever their
    // category.
    const bool remark = message.startsWith("QStandardPaths") || qstrcmp(context.category, "default") != 0;
    if (remark && type != QtFatalMsg && type != QtCriticalMsg)
        trace(message);
    else
        std::cerr << message.toStdString() << '\n';
}

int launch(const QStringList& arguments, char* program) {
    const Options options = Options::parse(arguments);
    if (options.help || options.version) {
        std::cout << (options.help ? Options::HELP : "Tessary " + Runtime::appVersion().toStdString() + '\n');
        return EXIT_SUCCESS;
    }
    setTracing(options.verbose);
    qInstallMessageHandler(traceQtMessage);

    const auto script = options.script ? std::make_unique<ScriptSource>(*options.script) : nullptr;
    chooseDisplay(options.headless);
    // Declared before the application, and so released after both the launcher and the application
    // are gone.
    const auto lock = claimDataFolder(options.dataDirectory);

    // Qt keeps a reference to the count, so it must outlive the application. A count of 1 shows Qt
    // the program's name alone and keeps our options away from its own parsing.
    int argumentCount = 1;
    std::unique_ptr<QGuiApplication> application;
    if (options.showsFileDialogs()) {
        moduleFunction<decltype(makeWidgetApplication)>("widgets", "makeWidgetApplication")(
            argumentCount, &program, application);
    } else {
        application = std::make_unique<QGuiApplication>(argumentCount, &program);
    }
    // The launcher ends its loop itself when a close is requested.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return Launcher(options).run(script.get());
}

} // namespace
} // namespace tessary

int main(int argc, char** argv) {
    try {
        return tessary::launch(QStringList(argv + 1, argv + argc), argv[0]);
    } catch (const std::exception& error) {
        std::cerr << "tessary: " << error.what() << '\n';
        return tessary::EXIT_BAD_START;
    }
}
