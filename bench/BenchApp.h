// The whole app in this process, put together as the launcher does it.
#pragma once

#include "bench/BenchPhone.h"
#include "desktop/AmpRig.h"
#include "desktop/RunningApp.h"
#include "desktop/script/ScriptPlayer.h"
#include "simulators/service/SimulatedService.h"

namespace tessary {
class Hub;
}

namespace tessary::bench {

inline constexpr QSize DEFAULT_STAGE{640, 1136};

// The clock is there before it; `wait` lets that clock's time pass.
class BenchApp : public Owner {
public:
    explicit BenchApp(Hand::Wait wait, HostKind host = HostKind::Android, QSize stage = DEFAULT_STAGE);

    // On the same data folder.
    void restart();

    // Lines of the launcher's script language, with the points of the default stage. Throws when one fails,
    // or when the app has met an error.
    void play(const QString& script);
    // From now on the window leaves its frames to `drawFrame`; its own pace has nothing to do with a virtual
    // clock's.
    void drawOnlyWhenTold() { window().installEventFilter(&_frameGate); }
    void drawFrame();
    int framesDrawn() const { return _framesDrawn; }
    bool shows(const QString& what);
    QPointF middleOf(const QString& what);

    Hub& hub();
    SimulatedAmp& amp() { return *_rig.simulatedAmp(); }
    NativeAmpLink& link() { return _rig.link(); }
    Hand& hand() { return *_hand; }
    StageWindow& window() { return _app->window(); }

private:
    struct FrameGate final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::UpdateRequest && !open;
        }

        bool open = false;
    };

    QString scaledToStage(const QString& line);

    Hand::Wait _wait;
    HostKind _host;
    QSize _stage;
    FrameGate _frameGate;
    BenchPhone _phone;
    AmpRig _rig;
    SimulatedService _service{{.dataDirectory = _phone.folder.path()}};
    std::optional<RunningApp> _app;
    std::optional<Hand> _hand;
    std::optional<ScriptPlayer> _player;

    int _framesDrawn = 0;
    bool _metAnError = false;
};

// The `wait` of the system's clock.
void runFor(Duration duration);

} // namespace tessary::bench
