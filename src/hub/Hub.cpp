/*
 * The single face that screens use: nearly every method passes its call to the part that owns the
 * matter, and the hub itself keeps no state besides the parts. Being the event dispatcher too, it
 * hands itself to the parts, which send their events through it. Little is decided here: the
 * device name's fallback, the logo test and a few calls that need two steps or a null check.
 */
#include "hub/Hub.h"

#include "hub/HubParts.h"
#include "platform/runtime/Runtime.h"
#include "services/TessaryService/SecureLocalSettings.h"

#include <QRegularExpression>

namespace tessary {

// The parts are built before `_parts` is set. A part's constructor may keep the reference to the
// hub, but must not call a method that goes through `_parts`, which is still null then.
Hub::Hub(HubScreen& screen, VarnokANE& ane) : _parts(std::make_unique<HubParts>(*this, screen, ane)) {}

// Defined here because destroying the `unique_ptr` needs the full `HubParts`, which the header
// only declares.
Hub::~Hub() = default;

void Hub::setDeviceName(const QString& name) {
    // Trimming serves the test alone: "   " gives way to the system's name, while " Stage " is
    // stored with its spaces.
    SecureLocalSettings::SetTessaryDeviceName(
        name.trimmed().isEmpty() ? Runtime::current().hostDescription().os : name);
}

// One kind of phone goes without it: the one whose description has these two words on a line, in this order.
// Any of the four line terminators ends a line.
bool Hub::showsLogo() const {
    // The pattern is built once and kept. A CR LF pair yields an extra empty line, which can't
    // match.
    static const QRegularExpression lineEnd(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]"));
    // An empty description splits into one empty line, which doesn't match, so the logo shows.
    return std::ranges::none_of(_parts->ane.getDeviceInfo().split(lineEnd), [](const QString& line) {
        const qsizetype maker = line.indexOf("Tolvane");
        // The second search starts where the first word was found, so the two words in reverse
        // order don't count, nor do they when split over two lines.
        return maker >= 0 && line.indexOf("Ombrest", maker) >= 0;
    });
}

const TessarySettings& Hub::tessarySettings() const {
    return _parts->storage.tessarySettings();
}

const Catalogue& Hub::catalogue() const {
    return _parts->storage.catalogue();
}

const std::vector<HelpItem>& Hub::helpData() const {
    return _parts->storage.helpData();
}

PlaylistManager& Hub::playlistManager() {
    return _parts->playlistManager;
}

MusicPlayer& Hub::musicPlayer() {
    return _parts->musicPlayer;
}

PatchMode Hub::patchMode() const {
    return _parts->presets.patchMode();
}

const PatchList& Hub::zarnPatches() const {
    return _parts->presets.zarnPatches();
}

const PatchList& Hub::tessaryPatches() const {
    return _parts->presets.tessaryPatches();
}

const PatchList& Hub::loadedPatches() const {
    return _parts->presets.loadedPatches();
}

int Hub::activePatchIndex() const {
    return _parts->presets.activePatchIndex();
}

PatchPtr Hub::activePatch() const {
    return _parts->presets.activePatch();
}

void Hub::togglePatchMode() {
    _parts->presets.togglePatchMode();
}

void Hub::selectPatch(int index, bool setPatchScrollerPos) {
    _parts->presets.selectPatch(index, setPatchScrollerPos);
}

void Hub::queuePatchGet(int slot) {
    // Queued first, so that the processing that follows already finds this slot waiting.
    _parts->queue.queuePatchGet(slot);
    _parts->queue.processPatchGetQueue();
}

// For changes made on the app's own controls. A knob turned on the amp comes in through `MidiIn`
// and `AmpControls` instead.
void Hub::onControlChange(const ControlChangeData& change) {
    _parts->edits.onControlChange(change);
}

void Hub::onPropertyChangedHandler() {
    _parts->edits.onPropertyChangedHandler();
}

void Hub::togglePower(const Stage& stage) {
    _parts->edits.togglePower(stage);
}

void Hub::selectActiveDeviceByName(const Stage& stage, const QString& name) {
    _parts->edits.selectActiveDeviceByName(stage, name);
}

void Hub::savePatch(const SaveRequest& request, Callback<SaveResult> progress) {
    _parts->saver.savePatch(request, std::move(progress));
}

void Hub::undoEdits(const Patch& editedPatch) {
    _parts->saver.undoEdits(editedPatch);
}

void Hub::lookUpAmpSlot(int slot) {
    _parts->saver.lookUpAmpSlot(slot);
}

bool Hub::checkCanSaveToAmp() const {
    return _parts->saver.checkCanSaveToAmp();
}

void Hub::saveDialogClosed() {
    // Goes to the replies and not to the saver, since what has been waiting is what the amp sent.
    _parts->replies.saveDialogClosed();
}

bool Hub::isConnectedToAmp() const {
    // The scanner keeps the list of amps found and starts the attempts; the connection knows the
    // amp that is connected. The methods below divide along that line.
    return _parts->connection.isConnectedToAmp();
}

bool Hub::isScanningForAmps() const {
    return _parts->scanner.isScanningForAmps();
}

const std::vector<Amp>& Hub::ampsDetected() const {
    return _parts->scanner.ampsDetected();
}

const Amp* Hub::connectedAmp() const {
    return _parts->connection.connectedAmp();
}

const DeviceInfo* Hub::connectedAmpInfo() const {
    return _parts->connection.connectedAmpInfo();
}

void Hub::scanForAmps() {
    _parts->scanner.scanForAmps();
}

void Hub::clearAmpsDetected() {
    _parts->scanner.clearAmpsDetected();
}

bool Hub::connectAmp(int index) {
    // The index refers to the scanner's own list, so a caller must take it from the current
    // `ampsDetected`.
    return _parts->scanner.connectAmp(index);
}

void Hub::disconnectAmp() {
    _parts->connection.disconnectAmp();
    // Disconnecting alone would leave the next scan free to connect to the same amp again.
    // `allowAutoConnect` lifts this.
    _parts->scanner.preventAutoConnect(true);
}

void Hub::allowAutoConnect() {
    _parts->scanner.preventAutoConnect(false);
}

void Hub::setAutoConnect(bool on) {
    // This is the stored setting. It is separate from the scanner's temporary hold, which
    // `disconnectAmp` sets and `allowAutoConnect` clears.
    _parts->storage.setAutoConnect(on);
}

void Hub::openTunerModeOnAmp() {
    // Opening and closing use the same control number and differ in the value alone. When the amp
    // sends that control itself, `MidiIn` opens or closes the tuner view.
    _parts->midiOut.sendControlChange(COM_MIDI_ControlChange_Tuner, COM_MIDI_ControlChangeValue_TunerOn);
}

void Hub::closeTunerModeOnAmp() {
    _parts->midiOut.sendControlChange(COM_MIDI_ControlChange_Tuner, COM_MIDI_ControlChangeValue_TunerOff);
}

void Hub::startFirmwareUpdate(std::optional<Bytes> mcuFirmware, std::optional<Bytes> dspFirmware) {
    // Either image may be absent. The object reached here is the one that `LinkEvents` calls for
    // the next step when the bootloader connects over USB.
    _parts->replies.firmware().startFirmwareUpdate(std::move(mcuFirmware), std::move(dspFirmware));
}

PatchSyncManager* Hub::patchSyncManager() {
    return _parts->account.patchSyncManager();
}

bool Hub::syncError() const {
    const PatchSyncManager* manager = _parts->account.patchSyncManager();
    // Before the library is loaded there is no manager, and that counts as no error.
    return manager && manager->syncError();
}

void Hub::requestToken(const QString& userName, const QString& password,
                       Callback<const AuthEvent&> answered) {
    _parts->account.requestToken(userName, password, std::move(answered));
}

void Hub::serverSyncTestTimerListener() {
    _parts->account.serverSyncTestTimerListener();
}

void Hub::holdSyncTests() {
    _parts->account.holdSyncTests();
}

void Hub::resumeSyncTests() {
    _parts->account.resumeSyncTests();
}

void Hub::getPatchesFromDb() {
    _parts->storage.getPatchesFromDb();
}

void Hub::fireStatusEvent(bool force) {
    _parts->conflicts.fireStatusEvent(force);
}

const std::vector<PatchConflict>& Hub::patchConflicts() const {
    return _parts->conflicts.patchConflicts();
}

void Hub::setPatchConflictsStatus(int startIndex, int endIndex, PatchConflictStatus newStatus) {
    _parts->conflicts.setPatchConflictsStatus(startIndex, endIndex, newStatus);
}

void Hub::addLog(const QString& level, const QString& message, const QString& data) {
    // The entry stays in memory until `saveLogsInMemory` is called.
    _parts->log.addLog(level, message, data);
}

void Hub::saveLogsInMemory() {
    _parts->log.saveLogsInMemory();
}

} // namespace tessary
