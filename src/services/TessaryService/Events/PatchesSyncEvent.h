// The one event with which the sync manager reports what it is doing.
#pragma once

#include "core/enums/PatchSyncManagerMode.h"
#include "core/util/CStringUtils.h"
#include "services/TessaryService/Events/MyKestraneEvent.h"

namespace tessary {

enum class SyncStatus {
    STARTED,
    UPDATED,
    // These two end a sync and an upload alike.
    FULL_SYNC_COMPLETED_OK,
    COMPLETED_FAILED,
    FACTORY_PRESET_PATCHES_RESTORED_FAILED,
    SERVER_SYNC_TEST,
};

inline constexpr auto syncStatuses = CStringUtils::InitEnumConstants<SyncStatus>(
    "PATCHES_SYNC_EVENT_TYPE_STATUS_STARTED", "PATCHES_SYNC_EVENT_TYPE_STATUS_UPDATED",
    "PATCHES_SYNC_EVENT_TYPE_STATUS_FULL_SYNC_COMPLETED_OK",
    "PATCHES_SYNC_EVENT_TYPE_STATUS_COMPLETED_FAILED",
    "PATCHES_SYNC_EVENT_TYPE_STATUS_FACTORY_PRESET_PATCHES_RESTORED_FAILED",
    "PATCHES_SYNC_EVENT_TYPE_STATUS_SERVER_SYNC_TEST");

struct PatchesSyncEvent : MyKestraneEvent {
    static constexpr EventType<PatchesSyncEvent> PATCHES_SYNC_EVENT{"PATCHES_SYNC_EVENT"};

    SyncStatus SyncEventType = SyncStatus::STARTED;
    // Comes with STARTED and UPDATED.
    std::optional<PatchSyncManagerMode> Mode;
    // The save that is about to be made, from 0.
    int CurrentIndex = 0;
    // The number of presets to upload, or to save.
    int TotalToProcess = 0;
    // The answer to a sync test.
    UploadSyncType ServerSyncRequired = UploadSyncType::NONE;
};

} // namespace tessary
