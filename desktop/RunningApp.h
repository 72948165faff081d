// One run of the app on the pretended phone, from its start to its end.
#pragma once

#include "app/VarnokMobile.h"
#include "desktop/Phone.h"
#include "services/TessaryService/SecureLocalSettings.h"

namespace tessary {

class AudioRoutes;

// The clock, the runtime and the amp link are there before it, and stay.
class RunningApp {
public:
    RunningApp(HostKind host, AudioRoutes& audioRoutes, SecretStore& secrets, QSize stageSize);

    StageWindow& window() { return _window; }
    ControlPanel& root() { return _app.root(); }

private:
    SecureLocalSettings _accountStore;
    StageWindow _window;
    std::unique_ptr<ExtensionContext> _songPicker;
    VarnokMobile _app;
};

} // namespace tessary
