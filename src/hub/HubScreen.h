// What the hub asks of the display. The hub decides; the screen only draws, and reads the rest from the hub.
#pragma once

#include "core/objects/Stage.h"

namespace tessary {

// The save dialog, as far as the hub has to do with it.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;

    // That slot of `zarnPatches` has been read afresh.
    virtual void presetLookUpResponse(int slot) = 0;
    // The stored preset is back after an undo, from the amp or from the library: the dialog closes.
    virtual void reloadPatchFromAmpHandler() = 0;

    // The hub's own mark that this dialog waits for an undo.
    bool undoPressed = false;
};

struct SyncIndicatorState {
    bool visible = false;
    // Which of its two pictures it shows.
    bool ampSync = true;
    bool cloudSync = false;

    bool operator==(const SyncIndicatorState&) const = default;
};

class HubScreen {
public:
    virtual ~HubScreen() = default;

    // The first tab takes the caption of the mode.
    virtual void patchModeChanged() = 0;
    // The top bar and an open LIBRARY panel take `loadedPatches` anew, and select the active preset.
    virtual void ReloadPatchScroller() = 0;
    // The LIBRARY panel scrolls to the active preset.
    virtual void libraryReloaded() = 0;
    // The LIBRARY panel selects the row, and so does the top bar if asked.
    virtual void setSelectedPatch(int index, bool setPatchScrollerPos) = 0;
    // Null while none is open.
    virtual SaveDialog* patchEditor() = 0;

    // In the colour of the mode. Null hides them all.
    virtual void layoutMainDials(const DevicePtr& preAmp) = 0;
    // The main dials redraw their saved values.
    virtual void refreshSavedValues() = 0;

    // The AMP and FX panels build their model selectors.
    virtual void catalogueLoaded() = 0;
    // The stage's panel, out or not, shows the active preset's device.
    virtual void setSelectedDevice(const Stage& stage) = 0;
    // The same for every stage whose panel is out.
    virtual void setSelectedDevicesOfOpenPanels() = 0;
    // The stage's panel redraws the on/off look.
    virtual void refreshStateUI(const Stage& stage) = 0;
    // The amp has changed the value, which is in the parameter already: its dial follows without animation.
    // The pre-amp's are the main dials; the others are on the stage's panel.
    virtual void updateDeviceControlForParam(const Stage& stage, const Parameter& parameter) = 0;

    // Each of these may be asked for what is so already.
    virtual void showConnectionButton() = 0;
    virtual void hideConnectionButton() = 0;
    virtual void openAmpConnectionView() = 0;
    // With the picture of the mode.
    virtual void showModeButton() = 0;
    // The sync indicator fades with it, until it is next shown.
    virtual void hideModeButton() = 0;
    virtual void showSyncIndicator(SyncIndicatorState state) = 0;
    virtual void updateDeviceInfoLabels() = 0;

    // The full-width tuner. The screen opens no second one, and none while the MENU panel is out.
    virtual void openTunerView() = 0;
    virtual void closeTunerView() = 0;
};

} // namespace tessary
