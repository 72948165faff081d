#include "hub/SyncIndicator.h"

namespace tessary {

void SyncIndicator::startAmpCount() {
    _zarnSyncCount = 0;
    _zarnSyncTotal = AMP_SLOT_COUNT;
}

// Each choice of a slot starts the count again, so one made midway keeps it from ever reaching the total.
void SyncIndicator::ampNamesRead(int count, bool last) {
    updateSyncIndicator(std::max(_zarnSyncCount + count, last ? _zarnSyncTotal : 0), _cloudSyncUpCount);
}

void SyncIndicator::startCloudCount() {
    _cloudSyncUpCount = 0;
    _cloudSyncUpTotal = 0;
}

void SyncIndicator::cloudPresetsSaved(int count, int total) {
    _cloudSyncUpTotal = total;
    updateSyncIndicator(_zarnSyncCount, count);
}

void SyncIndicator::updateSyncIndicator(int ampCount, int cloudCount) {
    _state.ampSync = std::exchange(_zarnSyncCount, ampCount) != ampCount;
    _state.cloudSync = std::exchange(_cloudSyncUpCount, cloudCount) != cloudCount;
    const bool complete = (_state.ampSync || _state.cloudSync) &&
                          (!_state.ampSync || ampCount >= _zarnSyncTotal) &&
                          (!_state.cloudSync || cloudCount == _cloudSyncUpTotal);
    _state.visible = !complete && !_state.visible;
    _screen.showSyncIndicator(_state);
}

} // namespace tessary
