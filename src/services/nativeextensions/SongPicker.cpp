/*
 * Passes calls to the native extension and turns its loosely typed answers into the app's types.
 * Answers that come later arrive as status events, and passOn sends them on as the matching song
 * picker events. The constructor needs the extension's context and throws without it, so the other
 * calls can count on having one.
 */
#include "services/nativeextensions/SongPicker.h"

#include "core/enums/DeviceType.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace tessary {
namespace {

ExtensionContext& requireContext() {
    if (ExtensionContext* context = Runtime::current().extensionContext(SongPicker::EXTENSION_ID))
        return *context;
    throw std::runtime_error("SongPicker native extension is not supported on this platform.");
}

QString artworkParentDirectory() {
    const HostDescription& host = Runtime::current().hostDescription();
    if (getDeviceType() != DeviceType::Android)
        return host.documentsDirectory;
    // Android keeps "files" beside "cache". An earlier "cache" in the path is none of the app's folders.
    const QLatin1String cache("cache");
    QString directory = host.cacheDirectory;
    // Only the last match is replaced: "/cache/app/cache" becomes "/cache/app/files".
    const qsizetype at = directory.lastIndexOf(cache);
    return at < 0 ? directory : directory.replace(at, cache.size(), "files");
}

} // namespace

SongPicker::SongPicker() : _context(requireContext()) {
    // Listens before calling "init", so that a status sent during the start isn't missed.
    _context.addEventListener(ExtensionContext::STATUS, this, &SongPicker::passOn);
    _context.call("init");
}

// An id with a path separator could lead out of the artwork folder, so it gets a null path, as an
// empty id does.
QString SongPicker::artworkPath(const QString& songId) {
    if (songId.isEmpty() || songId.contains('/') || songId.contains('\\') || songId.contains(QChar::Null))
        return {};
    return artworkParentDirectory() + "/SongArtwork/" + songId + ".png";
}

// The answer may come as a double or as an int. Anything else, and a NaN or infinity, counts as 0.
double SongPicker::getPlaybackPos() {
    const NativeValue answer = _context.call("getPlaybackPos");
    if (const auto* position = std::get_if<double>(&answer))
        return std::isfinite(*position) ? *position : 0;
    const auto* wholePosition = std::get_if<int>(&answer);
    return wholePosition ? *wholePosition : 0;
}

void SongPicker::setupApplicationAudio(int x, int y, int width, int height) {
    _context.call("setupApplicationAudio", {x, y, width, height});
}

std::vector<BluetoothDevice> SongPicker::getPairedDevices() {
    const NativeValue answer = _context.call("getPairedDevices");
    const auto* list = std::get_if<QString>(&answer);
    std::vector<BluetoothDevice> devices;
    // "A|1,B|2,C" gives two devices, A and B; C has no second field and is dropped.
    for (const QString& entry : list ? list->split(',') : QStringList()) {
        if (const QStringList fields = entry.split('|'); fields.size() >= 2)
            devices.push_back({fields[0], fields[1]});
    }
    return devices;
}

// A status with an unknown code is ignored.
void SongPicker::passOn(const StatusEvent& status) {
    using namespace SongPickerEvent;
    const std::string code = status.code.toStdString();
    if (code == SONG_CHOSEN.text)
        dispatchEvent(SONG_CHOSEN, SongRecord::parse(status.level));
    else if (code == CANCELLED_SONG_PICKER.text)
        dispatchEvent(CANCELLED_SONG_PICKER);
    else if (code == SONG_FINISHED.text)
        dispatchEvent(SONG_FINISHED);
    else if (code == SONG_UNREADABLE.text)
        dispatchEvent(SONG_UNREADABLE, status.level);
    else if (code == BLUETOOTH_ENABLED.text)
        dispatchEvent(BLUETOOTH_ENABLED, status);
}

} // namespace tessary
