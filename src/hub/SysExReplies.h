// What the app does with each kind of SysEx reply. One that is short, or names no slot, is ignored.
#pragma once

#include "core/objects/Patch.h"
#include "core/util/FirmwareUpdate.h"

#include <bitset>
#include <map>

namespace tessary {

struct HubParts;

class SysExReplies : public Owner {
public:
    explicit SysExReplies(HubParts& hub);

    void handleSysExMessage(ByteSpan message);
    FirmwareUpdate& firmware() { return _firmware; }
    // The slots that came while the save dialog was open are taken in.
    void saveDialogClosed();

private:
    // A dump of the active slot that waits for the dialog to close, unless the slot is replaced or edited
    // meanwhile.
    struct HeldDump {
        PatchPtr dump;
        PatchPtr replaces;
    };

    void storeAnswered(ByteSpan reply, bool stored);
    void namesReceived(ByteSpan reply, int count);
    void HandleMidiSysExPatchSet(ByteSpan dump);
    bool isOlderThanTheEdits(const Patch& dump) const;
    void showInSaveDialog(const PatchPtr& patch);
    void applyDump(const PatchPtr& patch, bool isActivePatch);
    void logUnreadableDump(int slot);

    HubParts& _hub;
    FirmwareUpdate _firmware;
    std::bitset<AMP_SLOT_COUNT> _loggedAsUnreadable;
    std::bitset<AMP_SLOT_COUNT> _arrivedUnderDialog;
    std::map<int, HeldDump> _heldUnderDialog;
};

} // namespace tessary
