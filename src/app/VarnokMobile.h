// The app's entry: sets the runtime up, starts the display and logs whatever goes uncaught.
#pragma once

#include "platform/display/StageWindow.h"
#include "services/amplink/VarnokANE.h"

namespace tessary {

class ControlPanel;

class VarnokMobile : public Owner {
public:
    // Throws when the host lacks a native extension that the app needs.
    explicit VarnokMobile(StageWindow& window);
    ~VarnokMobile();

    ControlPanel& root() const { return *_root; }

private:
    void setUpRuntime();
    void onStartUpComplete();
    void onAppDeactivate();
    void onAppActivate() { _window.stage().start(); }
    void onUserIdle() { _runtime.host().setKeepAwake(false); }
    void onUserPresence() { _runtime.host().setKeepAwake(true); }
    void applicationExitHandler(const Cancelable& exit);
    void uncaughtErrorHandler(const UncaughtError& error);

    Runtime& _runtime = Runtime::current();
    StageWindow& _window;
    VarnokANE _ane;
    ControlPanel* _root = nullptr;
};

} // namespace tessary
