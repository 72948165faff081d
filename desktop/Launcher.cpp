/*
 * Builds the phone, the simulators and the app, then drives one event loop until the window closes
 * or a script ends. Without a script, `run` leaves that loop to the user; with one, lines go to a
 * player whose waits run the same loop. Closing the window also sets `_closed`, because a script
 * may be between two waits, when there is no running loop to quit.
 */
#include "desktop/Launcher.h"

#include "desktop/WidgetsModule.h"
#include "desktop/script/ScriptPlayer.h"
#include "desktop/script/ScriptSource.h"
#include "platform/events/EventLoop.h"
#include "platform/runtime/Module.h"

#include <QGuiApplication>
#include <QScreen>

#include <iostream>

namespace tessary {
namespace {

// Leaves room for the window's frame.
constexpr double SHARE_OF_SCREEN = 0.94;

void browseWithDialog(const FileRequest& request, Callback<QStringList> chosen) {
    moduleFunction<decltype(showFileDialog)>("widgets", "showFileDialog")(
        request, [chosen](const QStringList& files) { post(Callback(chosen).bind(files)); });
}

} // namespace

Launcher::Launcher(const Options& options)
    : _phone(options.host, options.deviceName, options.dataDirectory),
      _ampRig(_runtime, options.host, options.amp),
      _secrets(options.dataDirectory, _keychain) {
    // The simulated service is started only when no address was given. The phone has to know the
    // address before the app is built below.
    if (!options.service)
        _service.emplace(SimulatedService::Options{.dataDirectory = options.dataDirectory});
    _phone.setServiceAddress(options.service ? *options.service : _service->address());
    if (!options.headless)
        _sound.emplace();
    if (options.showsFileDialogs())
        _phone.setFileDialog(browseWithDialog);

    _app.emplace(options.host, _ampRig.audioRoutes(), _secrets, options.size);
    if (options.headless)
        _app->window().show();
    else
        showWindow();
}

void Launcher::showWindow() {
    StageWindow& window = _app->window();
    const QSize screen = window.screen()->availableSize();
    // Only a window that doesn't fit is resized. On an available area of 1366x768, a 640x1136
    // stage is scaled into 1284x722 and becomes 406x722.
    if (window.size().boundedTo(screen) != window.size())
        window.resize(window.size().scaled(screen * SHARE_OF_SCREEN, Qt::KeepAspectRatio));

    window.addEventListener(StageWindow::CLOSE_REQUESTED, this, [this] {
        _closed = true;
        _loop.quit();
    });
    // A minimised window is the desktop's way to send an app to the background.
    QObject::connect(&window, &QWindow::windowStateChanged, &_loop, [this](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            _runtime.deactivate();
        else
            _runtime.activate();
    });
    window.show();
    window.requestActivate();
}

int Launcher::run(ScriptSource* script) {
    const int status = script ? play(*script) : _loop.exec();
    _runtime.exit();
    return status;
}

int Launcher::play(ScriptSource& script) {
    ScriptPlayer player(_app->window(), _phone, _ampRig.simulatedAmp(),
                        std::bind_front(&Launcher::wait, this));
    while (const std::optional<QString> line = _closed ? std::nullopt : script.nextLine(_loop)) {
        const std::optional<QString> answer = player.play(*line);
        if (!answer)
            continue;
        std::cout << answer->toStdString() << std::endl;
        // A failed command ends a script file, but on standard input the next command is still
        // read.
        if (ScriptPlayer::isError(*answer) && !script.isStandardInput())
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// A close during the loop only cuts this wait short. It is the next wait that throws, and the
// player turns that into an error answer.
void Launcher::wait(Duration duration) {
    if (_closed)
        throw std::runtime_error("the window was closed");
    Timer timer(this, [this] { _loop.quit(); });
    timer.startOnce(duration);
    _loop.exec();
}

} // namespace tessary
