// What the app does with each kind of SysEx reply. One that is short, or names no slot, is ignored; a dump
// counts only as the queue that sent its read says.
#pragma once

#include "core/objects/Patch.h"
#include "core/util/FirmwareUpdate.h"
#include "hub/AmpChanges.h"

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
    // A dump of the active slot, or of one with edits, that waits for the dialog to close, unless the slot is
    // replaced meanwhile.
    struct HeldDump {
        PatchPtr dump;
        PatchPtr replaces;
    };
    // What the amp said it plays, while the dialog was open.
    struct PlayedDump {
        PatchPtr dump;
        AmpChanges::Mark askedAt;
    };

    void storeAnswered(ByteSpan reply, bool stored);
    void namesReceived(ByteSpan reply, int count);
    void HandleMidiSysExPatchSet(ByteSpan dump);
    void showInSaveDialog(const PatchPtr& patch);
    void applyActiveDump(const PatchPtr& played, AmpChanges::Mark askedAt);
    void applySlotDump(const PatchPtr& stored);
    void logUnreadableDump(int slot);

    HubParts& _hub;
    FirmwareUpdate _firmware;
    std::bitset<AMP_SLOT_COUNT> _loggedAsUnreadable;
    std::bitset<AMP_SLOT_COUNT> _arrivedUnderDialog;
    std::map<int, HeldDump> _heldUnderDialog;
    std::optional<PlayedDump> _playedUnderDialog;
};

} // namespace tessary
