// What happens when the app goes to the background, comes back and exits.
#pragma once

#include "platform/time/Clock.h"

namespace tessary {

struct Cancelable;
struct HubParts;

class Activation : public Owner {
public:
    explicit Activation(HubParts& hub);

    // The display runs exactly while the app is in the foreground.
    bool isRendering() const { return _rendering; }

private:
    void applicationDeactivateHandler();
    void applicationActivateHandler();
    void applicationExitHandler(const Cancelable& exit);
    bool shouldReconnect() const;

    HubParts& _hub;
    bool _rendering = true;
    // By the calendar, since the clock that measures stands still while a phone sleeps.
    QDateTime _deactivationTime;
};

} // namespace tessary
