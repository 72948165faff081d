// A screen that draws nothing and remembers what the hub last asked it to show.
#pragma once

#include "hub/HubScreen.h"

namespace tessary::test {

// It is its own save dialog: patchEditor() hands out this same object while dialogIsOpen is set. A
// test sets that flag to open the dialog, and reloadPatchFromAmpHandler() clears it.
struct RecordingScreen : HubScreen, SaveDialog {
    void patchModeChanged() override {}
    void ReloadPatchScroller() override {}
    void libraryReloaded() override {}
    void setSelectedPatch(int index, bool) override { selectedPatch = index; }
    SaveDialog* patchEditor() override { return dialogIsOpen ? this : nullptr; }

    void layoutMainDials(const DevicePtr& preAmp) override { mainDials = preAmp; }
    void refreshSavedValues() override {}
    void catalogueLoaded() override {}
    // The redraw calls append to one list, so it also shows the order in which devices, power
    // states and parameters were redrawn. Nothing here empties it.
    void setSelectedDevice(const Stage& stage) override { redrawn << "device " + stage.type; }
    void setSelectedDevicesOfOpenPanels() override {}
    void refreshStateUI(const Stage& stage) override { redrawn << "power " + stage.type; }
    void updateDeviceControlForParam(const Stage& stage, const Parameter& parameter) override {
        redrawn << QString("%1 %2 %3").arg(stage.type, parameter.name, parameter.formattedPatchParamValue());
    }

    void showConnectionButton() override { connectButton = true; }
    void hideConnectionButton() override { connectButton = false; }
    // No call sets this back to false, so a test that expects a second opening has to reset the
    // flag itself.
    void openAmpConnectionView() override { connectionView = true; }
    void showModeButton() override { modeButton = true; }
    void hideModeButton() override { modeButton = false; }
    // Every state is kept, not just the last, so that a test can check the whole sequence.
    void showSyncIndicator(SyncIndicatorState state) override { syncIndicator.push_back(state); }
    void updateDeviceInfoLabels() override {}
    void openTunerView() override { tuner = true; }
    void closeTunerView() override { tuner = false; }

    void presetLookUpResponse(int slot) override { slotsLookedUp.push_back(slot); }
    void reloadPatchFromAmpHandler() override { dialogIsOpen = false; }

    // Stays -1 until the hub selects a patch.
    int selectedPatch = -1;
    DevicePtr mainDials;
    // What the panels and dials were told: "power PEDAL", "device CABINET", "PRE_AMP Gain 10".
    QStringList redrawn;

    bool connectButton = false;
    bool connectionView = false;
    bool modeButton = false;
    bool tuner = false;
    std::vector<SyncIndicatorState> syncIndicator;

    bool dialogIsOpen = false;
    std::vector<int> slotsLookedUp;
};

} // namespace tessary::test
