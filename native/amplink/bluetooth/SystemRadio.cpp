/*
 * Drives Qt Bluetooth on top of BlueZ and translates its signals into the events of a radio and
 * its peripherals. `SystemRadio` runs a fresh discovery agent for each scan and makes a
 * `SystemPeripheral` from a device's address. The peripheral then works through a chain of
 * signals: connected, services discovered, service details discovered, notifications switched on,
 * and only then `READY`. An error or a disconnection along the way, or later, is reported as
 * `LOST`.
 */
#include "native/amplink/bluetooth/SystemRadio.h"

#include "platform/events/EventLoop.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>
#include <QLowEnergyController>

namespace tessary {
namespace {

// What every link carries, and what the protocol takes of it for itself.
constexpr int SMALLEST_MTU = 23;
constexpr int WRITE_HEADER_LENGTH = 3;

// Qt Bluetooth complains aloud when it finds no BlueZ, and never looks again.
bool bluezIsRunning() {
    // The connection is tested first, since without one there is no bus interface to ask.
    const QDBusConnection bus = QDBusConnection::systemBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered("org.bluez").value();
}

// Qt may signal from inside a call, so both classes here post their events.
class SystemPeripheral final : public BluetoothPeripheral {
public:
    SystemPeripheral(const QBluetoothDeviceInfo& device, BluetoothProfile profile)
        : _profile(std::move(profile)), _controller(QLowEnergyController::createCentral(device)) {
        using Controller = QLowEnergyController;
        // The handlers are in place before `connectToDevice`, so that no signal of the attempt is
        // missed.
        QObject::connect(_controller.get(), &Controller::connected,
                         [this] { _controller->discoverServices(); });
        QObject::connect(_controller.get(), &Controller::discoveryFinished, [this] { openService(); });
        QObject::connect(_controller.get(), &Controller::disconnected, [this] { report(LOST); });
        QObject::connect(_controller.get(), &Controller::errorOccurred, [this] { report(LOST); });
        _controller->connectToDevice();
    }

    // The controller hangs up as it is destroyed, and would signal that to what is left of this object.
    ~SystemPeripheral() override { _controller->disconnect(); }

    // Qt gives -1 while the MTU is unknown; the lower bound turns that into 23 - 3 = 20 bytes
    // rather than a negative number that would wrap round to a huge length. An MTU of 247 leaves
    // 244.
    std::size_t maxWriteLength() const override {
        return std::max(_controller->mtu(), SMALLEST_MTU) - WRITE_HEADER_LENGTH;
    }

    // Needs the service object that `openService` creates, so it belongs after `READY`. The bytes
    // are copied, and the span need only last for the call.
    void write(const QString& uuid, ByteSpan bytes, bool withResponse) override {
        _service->writeCharacteristic(
            characteristic(uuid), QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray(),
            withResponse ? Service::WriteWithResponse : Service::WriteWithoutResponse);
    }

private:
    using Service = QLowEnergyService;

    void openService() {
        // Null when the device doesn't offer the profile's service.
        _service.reset(_controller->createServiceObject(QBluetoothUuid(_profile.service)));
        if (!_service) {
            report(LOST);
            return;
        }
        QObject::connect(_service.get(), &Service::stateChanged, [this](Service::ServiceState state) {
            if (state == Service::RemoteServiceDiscovered)
                subscribe();
        });
        // The only descriptor written is the one in `subscribe`, so this signal means that
        // notifications are on.
        QObject::connect(_service.get(), &Service::descriptorWritten, [this] { report(READY); });
        QObject::connect(_service.get(), &Service::characteristicWritten,
                         [this](const QLowEnergyCharacteristic& written) {
                             // Only the characteristic for writes with response counts as a
                             // confirmation, as that is the one the channel waits for.
                             if (written.uuid() == QBluetoothUuid(_profile.writeWithResponse))
                                 report(WRITE_CONFIRMED);
                         });
        QObject::connect(
            _service.get(), &Service::characteristicChanged,
            [this](const QLowEnergyCharacteristic&, const QByteArray& value) { notified(value); });
        QObject::connect(_service.get(), &Service::errorOccurred, [this] { report(LOST); });
        // Discovers the characteristics and descriptors without reading their values, which
        // nothing here uses.
        _service->discoverDetails(Service::SkipValueDiscovery);
    }

    // Checks all three characteristics before it subscribes, so that a device lacking one is
    // reported as lost now and not at the first write.
    void subscribe() {
        const QLowEnergyDescriptor notifications =
            characteristic(_profile.notify).clientCharacteristicConfiguration();
        if (notifications.isValid() && characteristic(_profile.writeWithResponse).isValid() &&
            characteristic(_profile.writeWithoutResponse).isValid())
            _service->writeDescriptor(notifications, QLowEnergyCharacteristic::CCCDEnableNotification);
        else
            report(LOST);
    }

    void notified(const QByteArray& value) {
        // The lambda holds its own `QByteArray`, because the signal's argument may be gone by the
        // time it runs.
        post({this, [this, value] { dispatchEvent(NOTIFIED, Bytes(value.begin(), value.end())); }});
    }

    QLowEnergyCharacteristic characteristic(const QString& uuid) const {
        return _service->characteristic(QBluetoothUuid(uuid));
    }

    // The event type is captured by reference and used after this returns, so pass only the static
    // constants of `BluetoothPeripheral`.
    void report(const EventType<>& event) {
        post({this, [this, &event] { dispatchEvent(event); }});
    }

    BluetoothProfile _profile;
    std::unique_ptr<QLowEnergyController> _controller;
    // Declared after the controller, and so destroyed before it.
    std::unique_ptr<Service> _service;
};

class SystemRadio final : public BluetoothRadio {
public:
    // Asks for the service first, then the adapter, then its power. A refusal shows only when a
    // discovery fails for want of permission, and is remembered until the next one starts.
    BluetoothState state() override {
        if (!bluezIsRunning())
            return BluetoothState::Unsupported;
        const QBluetoothLocalDevice adapter;
        if (!adapter.isValid())
            return BluetoothState::Unsupported;
        if (adapter.hostMode() == QBluetoothLocalDevice::HostPoweredOff)
            return BluetoothState::PoweredOff;
        return _refused ? BluetoothState::Unauthorised : BluetoothState::PoweredOn;
    }

    void startDiscovery() override {
        _refused = false;
        _agent = std::make_unique<Agent>();
        QObject::connect(_agent.get(), &Agent::deviceDiscovered,
                         [this](const QBluetoothDeviceInfo& device) { seen(device); });
        QObject::connect(_agent.get(), &Agent::deviceUpdated,
                         [this](const QBluetoothDeviceInfo& device) { seen(device); });
        QObject::connect(_agent.get(), &Agent::errorOccurred, [this](Agent::Error error) {
            _refused = error == Agent::MissingPermissionsError;
            // The text is fetched now, since `stopDiscovery` may have destroyed the agent before
            // the posted event runs.
            post({this, [this, reason = _agent->errorString()] { dispatchEvent(DISCOVERY_FAILED, reason); }});
        });
        // Zero means no time limit: the discovery runs until `stopDiscovery`, and the length of a
        // scan is left to the transport.
        _agent->setLowEnergyDiscoveryTimeout(0);
        _agent->start(Agent::LowEnergyMethod);
    }

    // An agent that is only destroyed leaves the adapter searching.
    void stopDiscovery() override {
        // There is no agent when the transport gives up on a scan before starting discovery, and
        // stopping must do nothing then.
        if (_agent)
            _agent->stop();
        _agent.reset();
    }

    std::unique_ptr<BluetoothPeripheral> connect(const QString& uid,
                                                 const BluetoothProfile& profile) override {
        // The `uid` is the address that `seen` took from the device, so connecting needs no object
        // kept from the scan.
        return std::make_unique<SystemPeripheral>(QBluetoothDeviceInfo(QBluetoothAddress(uid), {}, 0),
                                                  profile);
    }

private:
    using Agent = QBluetoothDeviceDiscoveryAgent;

    // Serves new and updated devices alike, so one whose name arrives late is reported again with
    // it.
    void seen(const QBluetoothDeviceInfo& device) {
        const FoundAmp amp{device.name(), device.address().toString(), AmpBus::BluetoothLe};
        post({this, [this, amp] { dispatchEvent(DISCOVERED, amp); }});
    }

    bool _refused = false;
    std::unique_ptr<Agent> _agent;
};

} // namespace

// The filter rule holds for the whole process and replaces rules set earlier by the same call.
std::unique_ptr<BluetoothRadio> makeSystemRadio() {
    // The transport says in one line what is wrong.
    QLoggingCategory::setFilterRules("qt.bluetooth*=false");
    return std::make_unique<SystemRadio>();
}

} // namespace tessary
