// Puts the app together with its native parts and the simulators, and runs it.
#pragma once

#include "desktop/Options.h"
#include "desktop/RunningApp.h"
#include "platform/secrets/EncryptedStore.h"
#include "platform/secrets/SystemKeychain.h"
#include "platform/sound/MachineSound.h"
#include "platform/time/SystemClock.h"
#include "simulators/service/SimulatedService.h"

#include <QEventLoop>

namespace tessary {

class ScriptSource;

class Launcher : public Owner {
public:
    explicit Launcher(const Options& options);

    // Until the window is closed or, given a script, until its end. Gives the exit status.
    int run(ScriptSource* script);

private:
    void showWindow();
    int play(ScriptSource& script);
    void wait(Duration duration);

    SystemClock _clock;
    Phone _phone;
    Runtime _runtime{_phone};
    std::optional<MachineSound> _sound;
    AmpRig _ampRig;
    std::optional<SimulatedService> _service;
    SystemKeychain _keychain;
    EncryptedStore _secrets;
    std::optional<RunningApp> _app;

    QEventLoop _loop;
    bool _closed = false;
};

} // namespace tessary
