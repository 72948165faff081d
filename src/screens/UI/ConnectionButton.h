// The CONNECT button, which slides up from the bottom edge when amps are in reach and none is connected.
#pragma once

#include "platform/display/DisplayObject.h"

namespace tessary {

class ConnectionButton : public DisplayObject {
public:
    static constexpr EventType<> TRIGGERED{"triggered"};

    ConnectionButton();

    void show();
    void hide(bool animated = true);

private:
    bool _isUp = false;
};

} // namespace tessary
