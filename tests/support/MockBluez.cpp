#include "tests/support/MockBluez.h"

#include "tests/support/Eventually.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <sys/prctl.h>

#include <csignal>

namespace tessary::test {
namespace {

const QString ADAPTER = "hci0";
const QString SUPPORT_DIR = TESSARY_SOURCE_DIR "/tests/support/";

// Neither process may outlive a test program that crashes.
void startChild(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(qPrintable(program + " did not start"));
}

// Qt connects to the system bus once in a process and keeps that connection, so the bus stays until the
// test program ends, and each test brings its own BlueZ onto it.
void startBus() {
    static QProcess* const daemon = [] {
        auto* const process = new QProcess;
        process->setStandardErrorFile(QProcess::nullDevice());
        startChild(*process, "dbus-daemon",
                   {"--config-file=" + SUPPORT_DIR + "bluez_bus.conf", "--nofork", "--print-address=1"});
        if (!eventually([&] { return process->canReadLine(); }))
            throw std::runtime_error("dbus-daemon gave no address");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", process->readLine().trimmed());
        // Without bluetoothd to ask, Qt Bluetooth must be told that BlueZ is recent enough for its D-Bus API.
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        return process;
    }();
    Q_UNUSED(daemon);
}

} // namespace

MockBluez::MockBluez() {
    startBus();
    _reading = QObject::connect(&_mock, &QProcess::readyReadStandardOutput, [this] { readMock(); });
    _mock.setStandardErrorFile(QProcess::nullDevice());
    // Debian's interpreter, which has the mock's packages.
    startChild(
        _mock, "/usr/bin/python3",
        {"-m", "dbusmock", "--system", "--logfile", "/dev/null", "--template", SUPPORT_DIR + "bluez_amp.py"});
    if (!eventually([this] { return _ready; }))
        throw std::runtime_error("The mock BlueZ did not start");
    call("AddAdapter", {ADAPTER, "Test Phone"});
}

MockBluez::~MockBluez() {
    // Waiting for the mock reads its output, and an answer to what the phone wrote last would find it gone.
    QObject::disconnect(_reading);
    _mock.terminate();
    _mock.waitForFinished();
}

void MockBluez::addDevice(const QString& name, const QString& address) {
    call("AddDevice", {ADAPTER, address, name});
}

void MockBluez::addAmp(SimulatedAmp& amp, const QString& address, bool answers) {
    call("AddAmp", {ADAPTER, address, amp.identity.name, "14839AC4-7D7E-415C-9A42-167340CF2339",
                    "0734594A-A8E7-4B1A-A6B1-CD5243059A57", "8B00ACE7-EB0B-49B0-BBE9-9AEE0A26E1A3",
                    "BA04C4B2-892B-43BE-B69C-5D13F2195392", answers});
    _amps.insert({address, AmpLine{amp, {}}});
    const bool accepted = amp.accept(
        {this,
         [this, address](const Bytes& bytes) {
             call("Notify", {ADAPTER, address,
                             QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes))});
         }},
        {this, [this, address] { vanish(address); }});
    if (!accepted)
        throw std::runtime_error("The amp can't be reached");
}

void MockBluez::setPowered(bool on) {
    call("SetPowered", {ADAPTER, on});
}

void MockBluez::vanish(const QString& address) {
    call("Vanish", {ADAPTER, address});
}

// The calls wait for the mock, so that what they change has happened when they return.
void MockBluez::call(const QString& method, const QVariantList& arguments) const {
    QDBusMessage request = QDBusMessage::createMethodCall("org.bluez", "/", "org.bluez.Mock", method);
    request.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::systemBus().call(request);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error(
            qPrintable("The mock BlueZ refused " + method + ": " + reply.errorMessage()));
}

// "ready", "linked ADDRESS UP" or "written ADDRESS RESPONSE HEX".
void MockBluez::readMock() {
    while (_mock.canReadLine()) {
        const QList<QByteArray> words = _mock.readLine().trimmed().split(' ');
        const QString address = QString::fromLatin1(words.value(1));
        if (words[0] == "ready") {
            _ready = true;
        } else if (words[0] == "linked" && words.value(2) == "1") {
            _linked.insert(address);
        } else if (words[0] == "linked") {
            _linked.remove(address);
        } else if (words[0] == "written") {
            const QByteArray piece = QByteArray::fromHex(words.value(3));
            _writeLengths.push_back(piece.size());
            AmpLine& line = _amps.at(address);
            for (const Bytes& message : line.fromPhone.add(Bytes(piece.begin(), piece.end())))
                line.amp.receive(message, words.value(2) == "1");
        }
    }
}

} // namespace tessary::test
