// The step that a preset sync has reached.
#pragma once

namespace tessary {

enum class PatchSyncManagerMode { MODE_UPLOADING, MODE_SAVING_PATCHES, MODE_FACTORY_RESET_IN_PROGRESS };

} // namespace tessary
