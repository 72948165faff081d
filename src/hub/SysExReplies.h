// What the app does with each kind of SysEx reply. One that is short, or names no slot, is ignored.
#pragma once

#include "core/objects/Patch.h"
#include "core/util/FirmwareUpdate.h"

#include <bitset>

namespace tessary {

struct HubParts;

class SysExReplies : public Owner {
public:
    explicit SysExReplies(HubParts& hub);

    void handleSysExMessage(ByteSpan message);
    FirmwareUpdate& firmware() { return _firmware; }

private:
    void namesReceived(ByteSpan reply, int count);
    void HandleMidiSysExPatchSet(ByteSpan dump);
    void showInSaveDialog(const PatchPtr& patch);
    void applyDump(const PatchPtr& patch, bool isActivePatch);
    void logUnreadableDump(int slot);

    HubParts& _hub;
    FirmwareUpdate _firmware;
    std::bitset<AMP_SLOT_COUNT> _loggedAsUnreadable;
};

} // namespace tessary
