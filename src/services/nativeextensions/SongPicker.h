// The app's way to the phone's media picker, its native player and its paired Bluetooth devices.
#pragma once

#include "platform/Current.h"
#include "services/nativeextensions/SongPickerEvent.h"

namespace tessary {

struct BluetoothDevice {
    QString Name = "";
    QString Address = "";
};

// The music player makes the one instance, on phones only. Positions are in milliseconds.
class SongPicker final : public EventDispatcher, public Current<SongPicker> {
public:
    static constexpr QLatin1String EXTENSION_ID{"com.kestrane.tessary.SongPicker"};

    // Throws when the host doesn't have the extension.
    SongPicker();

    static SongPicker& instance() { return current(); }
    // Where the extension leaves the song's picture. Null for an id that is no plain file name.
    static QString artworkPath(const QString& songId);

    // Answered by `SONG_CHOSEN` or `CANCELLED_SONG_PICKER`.
    void pickSong() { _context.call("pickSong"); }

    // -1 is the start of the song.
    void playSong(const QString& url = "", int position = -1) { _context.call("playSong", {url, position}); }
    void pauseSong() { _context.call("pauseSong"); }
    double getPlaybackPos();
    void setPlaybackPos(int newPos = 0) { _context.call("setPlaybackPos", {newPos}); }
    void setVolume(double newVolume = 0) { _context.call("setVolume", {newVolume}); }

    // iOS only
    void setPlaybackRate(double newRate = 0) { _context.call("setRate", {newRate}); }
    void setupApplicationAudio(int x, int y, int width, int height);
    void hideOutputSelectorView() { _context.call("hideOutputSelectorView"); }
    void restoreOutputSelectorView() { _context.call("restoreOutputSelectorView"); }

    // Android only
    std::vector<BluetoothDevice> getPairedDevices();

private:
    void passOn(const StatusEvent& status);

    ExtensionContext& _context;
};

} // namespace tessary
