#include "native/songpicker/AndroidSongPicker.h"

#include <QFileInfo>

namespace tessary {
namespace {

// A device may call itself anything, the list's own separators included.
QString listField(QString text) {
    return text.replace(',', ' ').replace('|', ' ');
}

} // namespace

AndroidSongPicker::AndroidSongPicker(Host& host, AudioRoutes& routes)
    : NativeSongPicker(host, QFileInfo(host.description().cacheDirectory).path() + "/files") {
    define("getPairedDevices", [&routes](const auto&) {
        QStringList entries;
        for (const PairedDevice& device : routes.pairedDevices())
            entries << listField(device.name) + '|' + listField(device.address);
        return entries.join(',');
    });
}

} // namespace tessary
