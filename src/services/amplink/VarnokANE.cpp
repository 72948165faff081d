/*
 * Turns the app's requests into named calls on one native extension context and converts the
 * loosely typed answers to the types that callers expect. Status events travel the other way, from
 * the context through a listener to this object's own dispatcher. The device type decides which
 * native functions are reached and how answers arrive: the amp list is text on Android and records
 * elsewhere. The amp list, SysEx payload and audio output queries turn native exceptions into
 * empty answers, while the other calls let them through.
 */
#include "services/amplink/VarnokANE.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"

namespace tessary {
namespace {

constexpr QLatin1String EVENT_LEVEL{"VarnokEvent"};
constexpr QLatin1String AMP_ALIAS{"net.orrindale.Amp"};

// By the native side's number.
constexpr std::array BLUETOOTH_STATES{BluetoothStatus::UNKNOWN, BluetoothStatus::POWERED_ON,
                                      BluetoothStatus::POWERED_OFF, BluetoothStatus::UNAUTHORISED,
                                      BluetoothStatus::RESETTING};

ExtensionContext& openContext() {
    ExtensionContext* context = Runtime::current().extensionContext(VarnokANE::EXTENSION_ID);
    // The constructor binds a reference member to this result, so a null context has to stop
    // construction here.
    if (!context)
        throw std::runtime_error("The native amp link is missing");
    return *context;
}

// An answer of another type counts as an empty one.
template <class T>
T as(NativeValue value) {
    T* typed = std::get_if<T>(&value);
    return typed ? std::move(*typed) : T{};
}

// The return type follows the callable's, so `{}` means no amps, no bytes or an empty string as
// the case may be. Only exceptions derived from `std::exception` are caught.
template <class Call>
auto emptyOnError(Call call) -> decltype(call()) {
    try {
        return call();
    } catch (const std::exception& error) {
        trace(QString("VarnokANE: ") + error.what());
        return {};
    }
}

std::vector<Amp> ampsFromText(const QString& text) {
    std::vector<Amp> amps;
    for (const QString& record : text.split('^')) {
        // A split gives at least one field, so `fields[0]` exists even for an empty record.
        // "A~12^B" gives A with uid "12" and B without a uid, both with an empty connection type.
        const QStringList fields = record.split('~');
        amps.push_back({.name = fields[0],
                        .uid = fields.size() > 1 ? std::optional(fields[1]) : std::nullopt,
                        .connectionType = fields.value(2)});
    }
    return amps;
}

// A field that the native side left alone keeps its start value, which for the uid is "".
std::vector<Amp> ampsFromRecords(const std::vector<NativeRecord>& records) {
    std::vector<Amp> amps;
    for (const auto& [alias, fields] : records) {
        if (alias != AMP_ALIAS)
            continue;
        // A missing uid becomes an empty string, but one that is present and null becomes
        // `nullopt`.
        const QVariant uid = fields.value("uid", "");
        amps.push_back({.name = fields.value("name").toString(),
                        .uid = uid.isNull() ? std::nullopt : std::optional(uid.toString()),
                        .connectionType = fields.value("connectionType").toString(),
                        .services = fields.value("services").toStringList(),
                        .known = fields.value("known").toBool(),
                        .lastConnected = fields.value("lastConnected").toDateTime()});
    }
    return amps;
}

} // namespace

VarnokANE::VarnokANE() : _context(openContext()) {
    _context.addEventListener(ExtensionContext::STATUS, this, &VarnokANE::onStatus);
}

void VarnokANE::initNative(const QString& configuration) {
    _context.call("initNative", {configuration});
}

BluetoothStatus VarnokANE::getBluetoothStatus() {
    if (!isIOS(_deviceType))
        return BluetoothStatus::UNSUPPORTED;
    // An answer that is not an int becomes 0 and so reads as UNKNOWN, whereas a number outside the
    // table, such as -1 or 5, gives UNSUPPORTED.
    const int state = as<int>(_context.call("getBluetoothStatus"));
    return state >= 0 && state < std::ssize(BLUETOOTH_STATES) ? BLUETOOTH_STATES[state]
                                                              : BluetoothStatus::UNSUPPORTED;
}

QString VarnokANE::getDeviceInfo() {
    // Callers on other devices get this sentence as an ordinary answer, not an exception.
    if (_deviceType != DeviceType::Android)
        return "getDeviceInfo: Not Supported on this platform.";
    return as<QString>(_context.call("getDeviceInfo", {QString("")}));
}

QString VarnokANE::getConnectionState() {
    return as<QString>(_context.call("getConnectionState", {QString("")}));
}

void VarnokANE::scanForAmps() {
    _context.call("scanForAmps", {QString("")});
}

void VarnokANE::connectToAmp(const QString& nameOrUid) {
    _context.call("connectToAmp", {nameOrUid});
}

void VarnokANE::disconnectFromAmp(const QString& name) {
    _context.call("disconnectFromAmp", {name});
}

void VarnokANE::sendMsg(ByteSpan message, bool withResponse) {
    // The span only views the caller's bytes, so the argument list gets its own copy.
    _context.call("sendMsg", {Bytes(message.begin(), message.end()), withResponse});
}

std::vector<Amp> VarnokANE::getAmpList() {
    return emptyOnError([this] {
        if (_deviceType == DeviceType::Android)
            return ampsFromText(as<QString>(_context.call("getAmpListString", {QString("test")})));
        return ampsFromRecords(as<std::vector<NativeRecord>>(_context.call("getAmpList", {QString("test")})));
    });
}

Bytes VarnokANE::getSysExPayload() {
    if (!isSupported())
        return {};
    return emptyOnError([this] {
        if (_deviceType == DeviceType::Android)
            return as<Bytes>(_context.call("getSysExPayload"));
        // Outside Android the payload comes back through the argument: the call works on this
        // list, and slot 0 is read afterwards.
        NativeArguments buffer{Bytes()};
        _context.callInPlace("getSysExPayload", buffer);
        return as<Bytes>(std::move(buffer.at(0)));
    });
}

QString VarnokANE::getAudioOutNames(const QString& nameTemplate) {
    if (!isIOS(_deviceType))
        return "";
    return emptyOnError([&] { return as<QString>(_context.call("getAudioOutNames", {nameTemplate})); });
}

void VarnokANE::onStatus(const StatusEvent& event) {
    // Events of other levels end here as a trace line and never reach the `STATUS` listeners.
    if (event.level == EVENT_LEVEL)
        dispatchEvent(STATUS, event);
    else
        trace(event.level + ": " + event.code);
}

} // namespace tessary
