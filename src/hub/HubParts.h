// The parts behind the hub. Each owns its state, and reaches the others through this.
#pragma once

#include "hub/AccountSync.h"
#include "hub/Activation.h"
#include "hub/AmpChanges.h"
#include "hub/AmpConnection.h"
#include "hub/AmpControls.h"
#include "hub/AmpScanner.h"
#include "hub/Conflicts.h"
#include "hub/ErrorLog.h"
#include "hub/LinkEvents.h"
#include "hub/MidiIn.h"
#include "hub/MidiOut.h"
#include "hub/PatchEdits.h"
#include "hub/PatchGetQueue.h"
#include "hub/PatchSaver.h"
#include "hub/Presets.h"
#include "hub/Storage.h"
#include "hub/SyncIndicator.h"
#include "hub/SysExReplies.h"
#include "hub/TunerHandOff.h"
#include "services/amplink/VarnokANE.h"
#include "services/practice/MusicPlayer.h"
#include "services/practice/PlaylistManager.h"

namespace tessary {

// A part's constructor may only use what stands above it.
struct HubParts {
    // Members are built in the order of their declaration, so the three references are set before
    // the first part receives `*this`.
    HubParts(EventDispatcher& hub, HubScreen& hubScreen, VarnokANE& link)
        : events(hub), screen(hubScreen), ane(link) {}

    EventDispatcher& events;
    HubScreen& screen;
    VarnokANE& ane;
    const DeviceType deviceType = getDeviceType();

    // Stands first among the parts and so is destroyed last: the playlist manager and the player
    // below hold a reference to it.
    ErrorLog log{*this};
    AmpChanges changes;
    Activation activation{*this};
    SyncIndicator syncIndicator{screen};

    Presets presets{*this};
    PatchEdits edits{*this};
    PatchSaver saver{*this};

    AmpScanner scanner{*this};
    AmpConnection connection{*this};
    // Its constructor starts listening on `ane`, yet its handlers use parts declared further down,
    // such as `midiIn`, `replies` and `queue`. No status event may be dispatched until the whole
    // struct is built.
    LinkEvents linkEvents{*this};
    MidiOut midiOut{*this};
    MidiIn midiIn{*this};
    AmpControls ampControls{*this};
    SysExReplies replies{*this};
    PatchGetQueue queue{*this};
    TunerHandOff tuner{events};

    Storage storage{*this};
    Conflicts conflicts{*this};
    AccountSync account{*this};
    // These two are given the log alone, not the struct, so they don't reach the other parts
    // through it.
    PlaylistManager playlistManager{log};
    MusicPlayer musicPlayer{log};
};

} // namespace tessary
