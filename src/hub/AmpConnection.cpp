#include "hub/AmpConnection.h"

#include "core/util/MidiUtil.h"
#include "hub/HubParts.h"
#include "platform/runtime/Trace.h"

namespace tessary {
namespace {

// Long enough for a slow amp's answer to come first.
constexpr auto GREETING_REPEAT = 500ms;

} // namespace

void AmpConnection::loadKnownAmps() {
    _hub.storage.deviceDAO()->getKnownAmps({this, &AmpConnection::getKnownAmpsHandler});
}

bool AmpConnection::isConnectedToDevice(const QString& nameTemplate) const {
    if (_hub.deviceType != DeviceType::Android)
        return !_hub.ane.getAudioOutNames(nameTemplate).isEmpty();
    return std::ranges::any_of(_hub.musicPlayer.getPairedDevices(true), [&](const BluetoothDevice& device) {
        return device.Name.startsWith(nameTemplate);
    });
}

bool AmpConnection::connectAmp(const Amp& amp) {
    const bool onAndroid = _hub.deviceType == DeviceType::Android;
    const bool overUsb = amp.connectionType == CONNECTION_TYPE_USB;
    const bool allowed =
        (onAndroid && (overUsb || amp.nameIsInArray(_knownAmps))) || isConnectedToDevice(amp.name);
    if (!allowed)
        return false;
    _attemptedAmp = amp;
    _hub.ane.connectToAmp(onAndroid && !overUsb ? *amp.uid : amp.name);
    return true;
}

void AmpConnection::disconnectAmp() {
    const std::optional<Amp>& amp = _connectedAmp ? _connectedAmp : _attemptedAmp;
    if (!amp)
        return;
    _hub.ane.disconnectFromAmp(amp->name);
    _attemptedAmp.reset();
    ampDisconnected();
}

void AmpConnection::ampConnected() {
    _isConnectedToAmp = true;
    _hub.scanner.stopAmpScanTimer();
    _hub.screen.hideConnectionButton();
    _hub.screen.showModeButton();
    if (_attemptedAmp) {
        _connectedAmp = std::exchange(_attemptedAmp, std::nullopt);
        compareWithLastAmp(_lastName, _connectedAmp->name);
        remember(*_connectedAmp);
    }
    getDeviceInfo();
    _hub.events.dispatchEvent(EVENT_AMP_CONNECTED);
}

void AmpConnection::connectionFailed() {
    _attemptedAmp.reset();
    ampDisconnectedWorker(true);
}

// An attempt stays, because the link drops the amp that it has before it turns to another.
void AmpConnection::ampDisconnected() {
    ampDisconnectedWorker(false);
}

void AmpConnection::getDeviceInfo() {
    ask(Greeting::DEVICE_INFO);
}

void AmpConnection::deviceInfoReceived(ByteSpan reply) {
    if (_awaited != Greeting::DEVICE_INFO)
        return;
    _connectedAmpInfo = DeviceInfo();
    _connectedAmpInfo->LoadFromByteArray(reply);
    if (isTracing())
        trace(_connectedAmpInfo->toString());
    compareWithLastAmp(_lastSerialNumber, _connectedAmpInfo->SerialNumber);
    _hub.screen.updateDeviceInfoLabels();
    getDeviceBluetoothVer();
}

void AmpConnection::getDeviceBluetoothVer() {
    ask(Greeting::BLUETOOTH_VERSION);
}

void AmpConnection::bluetoothVersionReceived(ByteSpan reply) {
    if (_awaited != Greeting::BLUETOOTH_VERSION)
        return;
    _awaited = Greeting::NONE;
    _greetingTimer.stop();
    if (_connectedAmpInfo)
        _connectedAmpInfo->ParseBluetoothVerFromByteArray(reply);
    _hub.screen.updateDeviceInfoLabels();
    _hub.account.immediateCloudSync();
    _hub.queue.queuePatchGet(PatchGetQueue::ACTIVE_PATCH);
    // Going straight from one amp to another leaves amp mode on, with nothing read.
    if (_hub.presets.inAmpMode() && !_hub.presets.editablePatch())
        _hub.presets.syncPatch(false);
    _hub.presets.setPatchMode(PatchMode::ZARN);
}

// The timer runs only while an amp is connected, and the disconnection stops it.
void AmpConnection::ask(Greeting step) {
    _awaited = step;
    askAgain();
    if (_isConnectedToAmp)
        _greetingTimer.start(GREETING_REPEAT);
}

// In the background the answer would be dropped, so the app waits to ask until it is back.
void AmpConnection::askAgain() {
    if (!_hub.activation.isRendering())
        return;
    const bool forDeviceInfo = _awaited == Greeting::DEVICE_INFO;
    _hub.midiOut.sendMidiMsgByteArray(forDeviceInfo ? MidiUtil::BuildSysExForGetDeviceInfo()
                                                    : MidiUtil::BuildSysExForGetBluetoothVer(),
                                      false);
}

void AmpConnection::ampDisconnectedWorker(bool fromConnectionFailure) {
    _isConnectedToAmp = false;
    _awaited = Greeting::NONE;
    _greetingTimer.stop();
    _connectedAmp.reset();
    _connectedAmpInfo.reset();
    // No reply to a store sent before can come any more, nor may a later store's reply be taken for it.
    _hub.saver.answersLost();
    if (!_hub.activation.isRendering())
        return;
    _hub.events.dispatchEvent(fromConnectionFailure ? EVENT_AMP_CONNECTION_FAILED : EVENT_AMP_DISCONNECTED);
    _hub.presets.setPatchMode(PatchMode::TESSARY);
    _hub.screen.hideModeButton();
    _hub.syncIndicator.fadedOut();
    if (!fromConnectionFailure)
        _hub.scanner.startAmpScanTimer();
}

void AmpConnection::remember(Amp& amp) {
    deviceDA* dao = _hub.storage.deviceDAO();
    if (!dao)
        return;
    amp.lastConnected = Clock::dateTime();
    if (std::exchange(amp.known, true) || amp.nameIsInArray(_knownAmps)) {
        dao->updateLastConnectedForKnownAmp(amp, {});
        return;
    }
    dao->saveKnownAmp(amp, {this, &AmpConnection::saveKnownAmpHandler});
}

void AmpConnection::saveKnownAmpHandler(const QueryResult<>& saved) {
    if (saved.ok())
        loadKnownAmps();
}

void AmpConnection::getKnownAmpsHandler(const QueryResult<std::vector<Amp>>& amps) {
    if (amps.ok())
        _knownAmps = amps.data;
}

// One amp's presets must never be shown as another's, where they could be saved over its own.
void AmpConnection::compareWithLastAmp(std::optional<QString>& last, const QString& present) {
    if (last && *last != present) {
        _hub.queue.clear();
        _hub.presets.forgetAmpSlots();
    }
    last = present;
}

} // namespace tessary
