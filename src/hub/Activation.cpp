/*
 * Ties the app's trips to the background to the scanner, the account and the amp connection.
 * Leaving stops the timers that scan and test for a sync, and notes the time. Coming back either
 * sends the connection down its disconnected path, which starts scanning again, or drops the
 * answers still awaited and reads the active preset afresh. On exit the amp is disconnected.
 */
#include "hub/Activation.h"

#include "core/util/util.h"
#include "hub/HubParts.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"

namespace tessary {
namespace {

// Android also deactivates the app for its own brief dialogs, which are no reason to scan again.
constexpr auto ANDROID_SHORT_ABSENCE = 5000ms;
constexpr auto ANDROID_RECONNECT_DELAY = 250ms;

} // namespace

Activation::Activation(HubParts& hub) : _hub(hub) {
    Runtime& runtime = Runtime::current();
    runtime.addEventListener(Runtime::EXITING, this, &Activation::applicationExitHandler);
    runtime.addEventListener(Runtime::DEACTIVATE, this, &Activation::applicationDeactivateHandler);
    runtime.addEventListener(Runtime::ACTIVATE, this, &Activation::applicationActivateHandler);
}

void Activation::applicationDeactivateHandler() {
    _rendering = false;
    _deactivationTime = Clock::dateTime();
    _hub.scanner.stopAmpScanTimer();
    _hub.account.stopServerSyncTestTimer();
}

void Activation::applicationActivateHandler() {
    // Set before the rest, because ampDisconnected() returns before it starts the scan timer while
    // isRendering() is false.
    _rendering = true;
    _hub.account.syncIfDue();
    if (shouldReconnect()) {
        const Callback<> reconnect{&_hub.connection, &AmpConnection::ampDisconnected};
        if (_hub.deviceType == DeviceType::Android)
            util::delayedFunctionCall(ANDROID_RECONNECT_DELAY, reconnect);
        else
            reconnect();
    } else {
        // Whatever the amp said meanwhile was dropped: its answers, and anything that it was given to play.
        _hub.changes.presetLoaded();
        _hub.saver.answersLost();
        _hub.queue.answersLost();
        _hub.queue.readNow(PatchGetQueue::ACTIVE_PATCH);
    }
    _hub.account.startServerSyncTest();
}

void Activation::applicationExitHandler(const Cancelable& exit) {
    if (exit.cancelled)
        return;
    // An error from the link is only traced, so that it does not escape into the runtime's exit
    // event.
    try {
        _hub.connection.disconnectAmp();
    } catch (const std::exception& error) {
        trace(QString("Could not disconnect on exit: ") + error.what());
    }
}

// On Android an absence of 3 s gives false and the preset is merely read again, while 6 s lets the
// other conditions decide. Before the first deactivation the stored time is invalid, msecsTo()
// gives 0, and Android does not reconnect.
bool Activation::shouldReconnect() const {
    const std::chrono::milliseconds timeAway{_deactivationTime.msecsTo(Clock::dateTime())};
    return !_hub.connection.isConnectedToAmp() && _hub.storage.tessarySettings().autoConnect() &&
           std::ssize(_hub.presets.tessaryPatches()) > _hub.presets.activePatchIndex() &&
           !_hub.scanner.isScanningForAmps() &&
           (_hub.deviceType != DeviceType::Android || timeAway > ANDROID_SHORT_ABSENCE);
}

} // namespace tessary
