#include "bench/BenchApp.h"

#include "app/ControlPanel.h"
#include "bench/Figures.h"
#include "desktop/script/Sights.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace tessary::bench {

BenchApp::BenchApp(const Hand::Wait& wait, HostKind host, QSize stage)
    : _phone(host), _rig(_phone.runtime, host) {
    _phone.host.setServiceAddress(_service.address());
    _phone.runtime.addEventListener(Runtime::UNCAUGHT_ERROR, this, [this] { _metAnError = true; });
    _app.emplace(host, _rig.audioRoutes(), _phone.secrets, stage);
    _hand.emplace(window(), wait);
    _player.emplace(window(), _phone.host, &amp(), wait);
    QObject::connect(&window(), &QQuickWindow::frameSwapped, [this] { ++_framesDrawn; });
    window().show();
    window().requestActivate();
    play("expect Gain");
}

void BenchApp::play(const QString& script) {
    for (const QString& line : script.split('\n')) {
        const QString answer = _player->play(line).value_or("");
        require(!ScriptPlayer::isError(answer), line.trimmed() + ": " + answer);
        require(!_metAnError, "the app has met an error");
    }
}

void BenchApp::drawFrame() {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &request);
}

bool BenchApp::shows(const QString& what) {
    return findSight(window().stage(), what).has_value();
}

QPointF BenchApp::middleOf(const QString& what) {
    require(shows(what), what + " is not shown");
    return findSight(window().stage(), what)->bounds.center();
}

Hub& BenchApp::hub() {
    return _app->root().hub();
}

void runFor(Duration duration) {
    QEventLoop loop;
    Owner owner;
    Timer timer(&owner, [&] { loop.quit(); });
    timer.startOnce(duration);
    loop.exec();
}

} // namespace tessary::bench
