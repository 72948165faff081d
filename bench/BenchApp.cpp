/*
 * Runs the app in this process against a simulated amp and service, and drives it by script lines.
 * Each start builds the app first, then the hand and the player on its window. A script line is
 * scaled to the stage and handed to the player, and an error answer or an uncaught app error ends
 * the script with an exception.
 */
#include "bench/BenchApp.h"

#include "app/ControlPanel.h"
#include "bench/Figures.h"
#include "desktop/script/Sights.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopedValueRollback>

namespace tessary::bench {

BenchApp::BenchApp(Hand::Wait wait, HostKind host, QSize stage)
    : _wait(std::move(wait)), _host(host), _stage(stage), _phone(host), _rig(_phone.runtime, host) {
    _phone.host.setServiceAddress(_service.address());
    _phone.runtime.addEventListener(Runtime::UNCAUGHT_ERROR, this, [this] { _metAnError = true; });
    restart();
}

void BenchApp::restart() {
    if (_app)
        _phone.runtime.exit();
    _app.emplace(_host, _rig.audioRoutes(), _phone.secrets, _stage);
    // The hand, the player and the frame counter belong to one window, so they are renewed with
    // it. A frame gate is not: after a restart, drawOnlyWhenTold has to be called again.
    _hand.emplace(window(), _wait);
    _player.emplace(window(), _phone.host, &amp(), _wait);
    QObject::connect(&window(), &QQuickWindow::frameSwapped, [this] { ++_framesDrawn; });
    window().show();
    window().requestActivate();
    play("expect Gain");
}

void BenchApp::play(const QString& script) {
    for (const QString& line : script.split('\n')) {
        const QString answer = _player->play(scaledToStage(line)).value_or("");
        require(!ScriptPlayer::isError(answer), line.trimmed() + ": " + answer);
        // The flag is never cleared, so after one uncaught error each later play throws too.
        require(!_metAnError, "the app has met an error");
    }
}

QString BenchApp::scaledToStage(const QString& line) {
    QStringList words = line.split(' ');
    // Both axes take the ratio of the widths: on a stage 1080 wide, "press 160 360" becomes "press
    // 270 607.5". A fifth number of a drag stays as it is.
    const int coordinates = words[0] == "drag" ? 4 : words[0] == "press" || words[0] == "move" ? 2 : 0;
    for (int i = 1; i <= coordinates; ++i)
        words[i] = QString::number(words[i].toDouble() * _stage.width() / DEFAULT_STAGE.width());
    return words.join(' ');
}

void BenchApp::drawFrame() {
    // sendEvent returns once the event is handled, so the gate is open for this request alone.
    const QScopedValueRollback opened(_frameGate.open, true);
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
