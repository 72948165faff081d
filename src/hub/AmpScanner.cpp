/*
 * Asks the link for amps, filters what it reports, and then connects by itself or shows the user a
 * way to. scanForAmps() starts a scan and turns away another until endScan(). The answer comes
 * later to ampsFound(), which fills the list, acts on it and ends the scan. The repeating timer
 * goes through scanIfWorthwhile(), which checks first whether a scan could lead to a connection,
 * whereas startAmpScanTimer() also scans once without that check.
 */
#include "hub/AmpScanner.h"

#include "core/util/search.h"
#include "core/util/util.h"
#include "hub/HubParts.h"
#include "platform/runtime/Trace.h"

#include <QSet>

namespace tessary {
namespace {

constexpr auto SCAN_INTERVAL = 5000ms;
constexpr auto ANDROID_AUTO_CONNECT_DELAY = 1000ms;
// A MIDI port that iOS lists whether or not anything is behind it.
constexpr QLatin1String NETWORK_PORT_NAME{"Network Session 1"};

std::vector<Amp> ampsWorthListing(const std::vector<Amp>& reported) {
    std::vector<Amp> amps;
    QSet<QString> seen;
    for (const Amp& amp : reported) {
        if (!amp.uid || seen.contains(*amp.uid))
            continue;
        // An empty uid tells no two amps apart, so those that have one are not dropped as
        // duplicates of each other.
        if (!amp.uid->isEmpty())
            seen << *amp.uid;
        if (amp.name != NETWORK_PORT_NAME &&
            (amp.connectionType == CONNECTION_TYPE_USB || amp.name.startsWith(ZARN_AMP_NAME_PREFIX)))
            amps.push_back(amp);
    }
    return amps;
}

// Reads the digits up to the first other character: "2 found" gives 2, and "none" gives nothing,
// which keeps a count of 0 distinct from an answer without a count.
std::optional<double> leadingNumber(const QString& text) {
    const auto end = std::ranges::find_if(text, [](QChar letter) { return letter < '0' || letter > '9'; });
    return end == text.begin() ? std::nullopt : std::optional(QStringView(text.begin(), end).toDouble());
}

} // namespace

AmpScanner::AmpScanner(HubParts& hub) : _hub(hub) {
    trace(QString("Bluetooth status %1").arg(static_cast<int>(hub.ane.getBluetoothStatus())));
    initLink();
}

// The list stays while an automatic connection is waiting, because autoConnect() will look its amp
// up there.
void AmpScanner::clearAmpsDetected() {
    if (!_hub.connection.isConnectedToAmp() && !_autoConnectTimer.running())
        _ampsDetected.clear();
}

void AmpScanner::scanForAmps() {
    if (_isScanningForAmps || !_hub.ane.isSupported())
        return;
    _isScanningForAmps = true;
    _preventAutoConnectToAmpWhileDisconnecting = false;
    trace("Connection state: " + _hub.ane.getConnectionState());
    initLink();
    _hub.events.dispatchEvent(EVENT_AMPS_SCAN_START);
    _hub.ane.scanForAmps();
}

// An answer without a count leaves the list as it was and only ends the scan.
void AmpScanner::ampsFound(const QString& value) {
    const std::optional<double> count = leadingNumber(value);
    if (count) {
        _ampsDetected = ampsWorthListing(_hub.ane.getAmpList());
        // Comes before endScan(), which lifts the block on automatic connection that offerAmps()
        // still has to respect.
        if (!_ampsDetected.empty())
            offerAmps();
    }
    endScan();
    // Comes after endScan(), or the scan that startAmpScanTimer() makes at once would be turned
    // away. With the timer already running nothing is started, so empty answers do not set off one
    // scan after another without a pause.
    if (count == 0 && isIOS(_hub.deviceType) && !_ampScanTimer.running())
        startAmpScanTimer();
}

void AmpScanner::endScan() {
    _isScanningForAmps = false;
    _preventAutoConnectToAmpWhileDisconnecting = false;
    _hub.events.dispatchEvent(EVENT_AMPS_SCAN_COMPLETE);
}

void AmpScanner::startAmpScanTimer() {
    _ampScanTimer.start(SCAN_INTERVAL);
    scanForAmps();
}

// An index outside the list gives false without an alert, which is kept for an amp that the
// connection refuses.
bool AmpScanner::connectAmp(int index) {
    _autoConnectTimer.stop();
    if (index < 0 || index >= std::ssize(_ampsDetected))
        return false;
    if (_hub.connection.connectAmp(_ampsDetected[index]))
        return true;
    util::ShowAlert("You may only control amps you are already connected to for audio output.",
                    "CONNECTION REJECTED");
    return false;
}

void AmpScanner::initLink() {
    _hub.ane.initNative(
        QStringList{BTLE_Device_Uuid, BTLE_Device_Name, BTLE_Service, BTLE_Characteristic_MidiNotify,
                    BTLE_Characteristic_MidiWriteWithoutResponse, BTLE_Characteristic_MidiWriteWithResponse}
            .join('~'));
}

// On Android a wait that is already running is not restarted, so further finds cannot keep putting
// the attempt off. It then goes to the name noted last.
void AmpScanner::offerAmps() {
    if (const Amp* amp = ampToConnectByItself()) {
        _nameToAutoConnect = amp->name;
        if (_hub.deviceType != DeviceType::Android)
            autoConnect();
        else if (!_autoConnectTimer.running())
            _autoConnectTimer.startOnce(ANDROID_AUTO_CONNECT_DELAY);
        return;
    }
    if (_ampsDetected.size() > 1 && _hub.connection.knownAmps().empty())
        _hub.screen.openAmpConnectionView();
    if (!_hub.connection.isConnectedToAmp())
        _hub.screen.showConnectionButton();
}

// Needs a list that is not empty, and returns a pointer into it that holds only until the list
// changes. Where amps are known, only the latest counts: if it is not in the list the result is
// null, even when another known amp is. With none known, a single amp with the right name prefix
// is taken.
const Amp* AmpScanner::ampToConnectByItself() const {
    if (_preventAutoConnectToAmpWhileDisconnecting || _hub.connection.isConnectedToAmp() ||
        !_hub.storage.tessarySettings().autoConnect())
        return nullptr;
    if (const std::vector<Amp>& known = _hub.connection.knownAmps(); !known.empty())
        return findBy(_ampsDetected, known.front().name, &Amp::name);
    const Amp& first = _ampsDetected.front();
    return _ampsDetected.size() == 1 && first.name.startsWith(ZARN_AMP_NAME_PREFIX) ? &first : nullptr;
}

// By name, since another scan may have reordered the list during the wait. A refusal is not worth an alert.
void AmpScanner::autoConnect() {
    if (const Amp* amp = findBy(_ampsDetected, _nameToAutoConnect, &Amp::name))
        _hub.connection.connectAmp(*amp);
}

// Android needs an amp known from before, and other devices need an amp in use for audio, since
// connectAmp() would otherwise refuse what was found, USB on Android aside.
void AmpScanner::scanIfWorthwhile() {
    if (!_hub.storage.tessarySettings().autoConnect())
        return;
    if (_hub.deviceType == DeviceType::Android ? !_hub.connection.knownAmps().empty()
                                               : _hub.connection.isConnectedToDevice(ZARN_AMP_NAME_PREFIX))
        scanForAmps();
}

} // namespace tessary
