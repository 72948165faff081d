// The bottom-left corner: the button that switches between amp mode and library mode, and the sync indicator.
#pragma once

#include "core/enums/PatchMode.h"
#include "hub/HubScreen.h"
#include "platform/display/Image.h"

namespace tessary {

class ModeButton : public DisplayObject {
public:
    static constexpr EventType<> TRIGGERED{"triggered"};

    // It starts out hidden, and takes no taps while it is.
    ModeButton();

    // Not shown anywhere yet: its owner puts it above the side panels, so that it blinks over an open one.
    DisplayObject& syncIndicator() const { return *_syncIconContainer; }

    void show(PatchMode mode);
    // The indicator fades with it.
    void hide();
    void showSyncIndicator(SyncIndicatorState state);

private:
    bool _isShown = false;
    Image* _button;
    DisplayObject* _syncIconContainer;
    Image* _ampSync;
    Image* _cloudSync;
};

} // namespace tessary
