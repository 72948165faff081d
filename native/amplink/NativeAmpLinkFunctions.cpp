// The functions that the app calls by name, and the forms in which each phone gets their answers.
#include "native/amplink/NativeAmpLink.h"

#include <utility>

namespace tessary {
namespace {

constexpr QLatin1String AMP_CLASS_ALIAS{"net.orrindale.Amp"};

// `std::get` throws when the first argument holds something other than a string.
const QString& text(const NativeArguments& arguments) {
    return std::get<QString>(arguments.at(0));
}

QString connectionType(const FoundAmp& amp) {
    return amp.bus == AmpBus::Usb ? "USB" : "BTLE";
}

// Any device in range chooses its own name, and could forge records with the separators in it.
QString listField(QString field) {
    return field.replace('~', '-').replace('^', '-');
}

} // namespace

// Defines what both dialects share. The scan and connect functions return an empty string at once,
// and their outcome follows as a status event.
void NativeAmpLink::defineCommonFunctions() {
    define("initNative", [this](NativeArguments& arguments) { return configure(text(arguments)); });
    define("getConnectionState", [this](NativeArguments&) { return connectionState(); });
    define("scanForAmps", [this](NativeArguments&) {
        scan();
        return QString();
    });
    define("connectToAmp", [this](NativeArguments& arguments) {
        connectTo(text(arguments));
        return QString();
    });
    define("disconnectFromAmp", [this](NativeArguments&) {
        // Dropping the line hangs up without going through `lineClosed`, so the event is announced
        // here, even when there was no line.
        _line.reset();
        announce("AmpDisconnected");
        return QString();
    });
    define("sendMsg", [this](NativeArguments& arguments) {
        send(std::get<Bytes>(arguments.at(0)), std::get<bool>(arguments.at(1)));
        return QString();
    });
}

void NativeAmpLink::defineAndroidFunctions() {
    define("getDeviceInfo", [this](NativeArguments&) { return _phoneDescription; });
    define("getAmpListString", [this](NativeArguments&) { return ampListText(); });
    // A fetch empties the store, so a second one before the next SysEx gets no bytes.
    define("getSysExPayload", [this](NativeArguments&) { return std::exchange(_announcedSysEx, {}); });
}

void NativeAmpLink::defineIOSFunctions() {
    // `PoweredOn` goes out as 1 and `Unsupported` as 5, so reordering the enum would change the
    // answers.
    define("getBluetoothStatus", [this](NativeArguments&) { return static_cast<int>(bluetoothState()); });
    define("getAmpList", [this](NativeArguments&) { return ampRecords(); });
    define("getSysExPayload", [this](NativeArguments& arguments) {
        // The bytes go into the caller's own argument and not into the return value, so the
        // arguments must be taken by a reference that isn't const.
        std::get<Bytes>(arguments.at(0)) = std::exchange(_announcedSysEx, {});
        return NativeValue();
    });
    define("getAudioOutNames", [this](NativeArguments& arguments) {
        // Keeps the names that contain the given text: "USB" picks "USB Audio" but not "Speaker".
        return _audioRoutes.outputNames().filter(text(arguments)).join(',');
    });
}

// The first two fields could single out one device, but the app always leaves that open.
bool NativeAmpLink::configure(const QString& configuration) {
    // Empty fields count towards the six. With any other number the old profile stays as it was.
    // `openLine` hands the profile to the transport, so a line that is already open was set up
    // with the earlier one.
    const QStringList fields = configuration.split('~');
    if (fields.size() != 6)
        return false;
    _profile = {fields[2], fields[3], fields[4], fields[5]};
    return true;
}

// The first transport that doesn't answer `Unsupported` decides, so the order of the transports
// matters when several know Bluetooth.
BluetoothState NativeAmpLink::bluetoothState() const {
    for (AmpTransport* transport : _transports) {
        if (const BluetoothState state = transport->bluetoothState(); state != BluetoothState::Unsupported)
            return state;
    }
    return BluetoothState::Unsupported;
}

QString NativeAmpLink::connectionState() const {
    if (!_line)
        return "Not connected";
    return (_line->open ? "Connected to " : "Connecting to ") + _line->amp.name;
}

// Two amps give, for example, "Den~u1~USB^Hall~u2~BTLE". `findAmp` has to undo nothing, as it
// compares fields that went through the same `listField`.
QString NativeAmpLink::ampListText() const {
    QStringList records;
    for (const FoundAmp& amp : _found)
        records << listField(amp.name) + '~' + listField(amp.uid) + '~' + connectionType(amp);
    return records.join('^');
}

std::vector<NativeRecord> NativeAmpLink::ampRecords() const {
    std::vector<NativeRecord> records;
    for (const FoundAmp& amp : _found) {
        // Names and uids go out unchanged here, since a record has no separators that they could
        // imitate.
        records.push_back({AMP_CLASS_ALIAS,
                           {{"name", amp.name}, {"uid", amp.uid}, {"connectionType", connectionType(amp)}}});
    }
    return records;
}

// Looks an amp up by what the app was given: the plain name on iOS, and on Android the list's form
// of the name for USB or of the uid for Bluetooth. Of several matches the first wins. The result
// points into `_found`, so it must not be kept beyond the next change to that list.
const AmpInReach* NativeAmpLink::findAmp(const QString& nameOrUid) const {
    const auto amp = std::ranges::find_if(_found, [&](const FoundAmp& amp) {
        if (_dialect == Dialect::IOS)
            return amp.name == nameOrUid;
        return listField(amp.bus == AmpBus::Usb ? amp.name : amp.uid) == nameOrUid;
    });
    return amp == _found.end() ? nullptr : &*amp;
}

} // namespace tessary
