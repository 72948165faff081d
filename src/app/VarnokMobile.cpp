#include "app/VarnokMobile.h"

#include "app/ControlPanel.h"
#include "core/util/util.h"
#include "platform/events/EventLoop.h"

namespace tessary {
namespace {

constexpr Duration IDLE_THRESHOLD = 1200s;

} // namespace

VarnokMobile::VarnokMobile(StageWindow& window) : _window(window) {
    // The hub listens to the runtime too, and relies on these handlers running before its own.
    setUpRuntime();
    onStartUpComplete();
}

VarnokMobile::~VarnokMobile() {
    // The root must go before the amp link does.
    _root->dispose();
    _window.stage().destroyDisposed();
}

void VarnokMobile::setUpRuntime() {
    Host& host = _runtime.host();
    host.setExecuteInBackground(true);
    host.setKeepAwake(true);
    if (host.description().supportsFullScreen && !host.enterFullScreen(FullScreenMode::Immersive))
        host.enterFullScreen(FullScreenMode::Lean);

    _runtime.setIdleThreshold(IDLE_THRESHOLD);
    _runtime.addEventListener(Runtime::USER_IDLE, this, &VarnokMobile::onUserIdle);
    _runtime.addEventListener(Runtime::USER_PRESENT, this, &VarnokMobile::onUserPresence);
    _runtime.addEventListener(Runtime::ACTIVATE, this, &VarnokMobile::onAppActivate);
    _runtime.addEventListener(Runtime::DEACTIVATE, this, &VarnokMobile::onAppDeactivate);
    _runtime.addEventListener(Runtime::EXITING, this, &VarnokMobile::applicationExitHandler);
    _runtime.addEventListener(Runtime::UNCAUGHT_ERROR, this, &VarnokMobile::uncaughtErrorHandler);
}

void VarnokMobile::onStartUpComplete() {
    _root = _window.stage().addChild<ControlPanel>(_ane);
    Hub::setDeviceName(_runtime.hostDescription().phoneName.value_or(""));
    _window.stage().start();
}

void VarnokMobile::onAppDeactivate() {
    // The app is on its way out of sight, and a log that can't be written now is written next time.
    try {
        _root->hub().saveLogsInMemory();
    } catch (...) {
    }
    _window.stage().stop();
}

void VarnokMobile::applicationExitHandler(const Cancelable& exit) {
    const Cancelable closing;
    _window.dispatchEvent(StageWindow::CLOSING, closing);
    if (closing.cancelled) {
        exit.cancel();
        return;
    }
    util::ShowAlert("Close " + _window.title(), "Exiting");
    _window.hide();
}

void VarnokMobile::uncaughtErrorHandler(const UncaughtError& error) {
    if (_root) {
        _root->hub().addLog(
            LOG_LEVEL_CRITICAL,
            "VarnokMobile.uncaughtErrorHandler() - " + error.message.value_or("Unknown Error"), "");
    }
}

} // namespace tessary
