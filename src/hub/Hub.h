// Everything that the app knows and decides, with no drawing. Screens read its state, tell it what the user
// did and listen to its events (core/constants.h, and the tuner's in core/events/TuningEvent.h).
#pragma once

#include "core/enums/PatchConflictStatus.h"
#include "core/enums/PatchMode.h"
#include "core/objects/Amp.h"
#include "hub/PatchSave.h"
#include "platform/Bytes.h"

namespace tessary {

class Catalogue;
class HubScreen;
class MusicPlayer;
class PatchSyncManager;
class PlaylistManager;
class VarnokANE;
struct AuthEvent;
struct ControlChangeData;
struct DeviceInfo;
struct HelpItem;
struct HubParts;
struct PatchConflict;
struct TessarySettings;

class Hub final : public EventDispatcher {
public:
    // Initialises the link and starts opening the database; the screen is first called from the event loop.
    // The hub follows the runtime's activation by itself, and disconnects on an exit that no earlier listener
    // has cancelled.
    Hub(HubScreen& screen, VarnokANE& ane);
    ~Hub() override;

    // The phone. A blank name gives way to the name of the operating system.
    static void setDeviceName(const QString& name);
    bool showsLogo() const;

    // What start-up loads; each is empty until then.
    const TessarySettings& tessarySettings() const;
    const Catalogue& catalogue() const;
    const std::vector<HelpItem>& helpData() const;
    PlaylistManager& playlistManager();
    MusicPlayer& musicPlayer();

    // Presets. Entries of the lists get replaced, so hold on to a `PatchPtr`, never to a reference.
    PatchMode patchMode() const;
    const PatchList& zarnPatches() const;
    const PatchList& tessaryPatches() const;
    // The list of the mode.
    const PatchList& loadedPatches() const;
    int activePatchIndex() const;
    // Null while there is none; not valid while it is an amp slot that has not been read.
    PatchPtr activePatch() const;
    // The mode button.
    void togglePatchMode();
    // Makes another preset the active one, shows it and has the amp play it.
    void selectPatch(int index, bool setPatchScrollerPos = true);
    // Queues the read of an amp slot and moves the queue on.
    void queuePatchGet(int slot);

    // Editing the active preset. Each tells the amp and calls the screen back, and does nothing while the
    // preset is not valid.
    void onControlChange(const ControlChangeData& change);
    void onPropertyChangedHandler();
    void togglePower(const Stage& stage);
    // For an effect this includes the retained values.
    void selectActiveDeviceByName(const Stage& stage, const QString& name);

    // The save dialog. `progress` may be called before `savePatch` returns.
    void savePatch(const SaveRequest& request, Callback<SaveResult> progress);
    // Reads the stored preset back, and answers with `SaveDialog::reloadPatchFromAmpHandler`.
    void undoEdits(const Patch& editedPatch);
    // Answers with `SaveDialog::presetLookUpResponse`.
    void lookUpAmpSlot(int slot);
    // Shows the alert when no amp is connected.
    bool checkCanSaveToAmp() const;
    // What the amp sent while the dialog was open comes into view.
    void saveDialogClosed();

    // The connection
    bool isConnectedToAmp() const;
    bool isScanningForAmps() const;
    const std::vector<Amp>& ampsDetected() const;
    // Both are null while not connected, and may be null while connected.
    const Amp* connectedAmp() const;
    const DeviceInfo* connectedAmpInfo() const;
    void scanForAmps();
    // Empties the list, unless an amp is connected or about to be.
    void clearAmpsDetected();
    // By its place in `ampsDetected`. False when no attempt is made, so that no event will follow.
    bool connectAmp(int index);
    // The scan that follows connects to nothing by itself, unless `allowAutoConnect` comes first.
    void disconnectAmp();
    void allowAutoConnect();
    void setAutoConnect(bool on);

    // The amp
    void openTunerModeOnAmp();
    void closeTunerModeOnAmp();
    void startFirmwareUpdate(std::optional<Bytes> mcuFirmware, std::optional<Bytes> dspFirmware);

    // The account. The manager is null until start-up has loaded the library.
    PatchSyncManager* patchSyncManager();
    bool syncError() const;
    // The user's log-in: `answered` hears of it unless the user has logged in again meanwhile.
    void requestToken(const QString& userName, const QString& password, Callback<const AuthEvent&> answered);
    // Asks the service whether a sync is due, unless a test or a sync is under way or nobody is logged in.
    void serverSyncTestTimerListener();
    // For the conflict screen: no sync test starts from its opening until 1.5 s after it has closed.
    void holdSyncTests();
    void resumeSyncTests();
    void getPatchesFromDb();
    // Dispatches whether the profile needs the user's attention.
    void fireStatusEvent(bool force = false);
    const std::vector<PatchConflict>& patchConflicts() const;
    // By their places in `patchConflicts`, both included.
    void setPatchConflictsStatus(int startIndex, int endIndex, PatchConflictStatus newStatus);

    // The error log
    void addLog(const QString& level, const QString& message, const QString& data = {});
    void saveLogsInMemory();

private:
    std::unique_ptr<HubParts> _parts;
};

} // namespace tessary
