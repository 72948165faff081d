// How much of the library a sync uploads.
#pragma once

namespace tessary {

// The account service answers a sync test with these numbers.
enum class UploadSyncType { NONE = 0, EDITS = 1, FULL = 2 };

} // namespace tessary
