// What the user decided about a slot that was edited in two places.
#pragma once

namespace tessary {

// The database and the account service carry these numbers.
enum class PatchConflictStatus { NONE = 0, UNRESOLVED = 1, KEEP_TESSARY = 2, KEEP_SERVER = 3 };

} // namespace tessary
