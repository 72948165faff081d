// Counts the names read from the amp and the presets saved from the cloud, and blinks once for each step.
#pragma once

#include "hub/HubScreen.h"

namespace tessary {

class SyncIndicator {
public:
    explicit SyncIndicator(HubScreen& screen) : _screen(screen) {}

    void startAmpCount();
    // `last`: no names remain to be read, whatever the count says.
    void ampNamesRead(int count, bool last);
    void startCloudCount();
    void cloudPresetsSaved(int count, int total);
    // The screen has faded it out with the mode button.
    void fadedOut() { _state.visible = false; }

private:
    void updateSyncIndicator(int ampCount, int cloudCount);

    HubScreen& _screen;
    SyncIndicatorState _state;
    int _zarnSyncCount = 0;
    int _zarnSyncTotal = 0;
    int _cloudSyncUpCount = 0;
    int _cloudSyncUpTotal = 0;
};

} // namespace tessary
