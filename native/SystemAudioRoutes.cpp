/*
 * Asks the running machine on each call: the outputs come from the sound layer, and the paired
 * devices from one blocking D-Bus call to BlueZ whose reply is filtered.
 */
#include "native/SystemAudioRoutes.h"

#include "platform/sound/MachineSound.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

namespace tessary {
namespace {

// The caller's thread stands still during the call, so this bounds how long a silent service can
// hold it up.
constexpr int BLUEZ_TIMEOUT_MS = 1000;

// The properties of each interface of each object.
using ManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

} // namespace

QStringList SystemAudioRoutes::outputNames() {
    return MachineSound::machineOutputNames();
}

// Qt Bluetooth can't list the paired devices, so BlueZ is asked directly.
std::vector<PairedDevice> SystemAudioRoutes::pairedDevices() {
    const auto request = QDBusMessage::createMethodCall(
        "org.bluez", "/", "org.freedesktop.DBus.ObjectManager", "GetManagedObjects");
    const QDBusMessage reply = QDBusConnection::systemBus().call(request, QDBus::Block, BLUEZ_TIMEOUT_MS);
    // An error or a timeout ends in an empty list. The signature is checked before the cast
    // because the lines below rely on one argument of exactly this nested map type.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != "a{oa{sa{sv}}}")
        return {};

    std::vector<PairedDevice> devices;
    for (const auto& interfaces : qdbus_cast<ManagedObjects>(reply.arguments().constFirst())) {
        // Objects without this interface, such as adapters, give an empty map, in which "Paired"
        // reads as false.
        const QVariantMap device = interfaces.value("org.bluez.Device1");
        if (device.value("Paired").toBool())
            devices.push_back({device.value("Name").toString(), device.value("Address").toString()});
    }
    return devices;
}

} // namespace tessary
