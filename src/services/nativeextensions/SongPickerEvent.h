// What the phone's song picker reports.
#pragma once

#include "platform/runtime/ExtensionContext.h"

namespace tessary {

// A song of the phone's media library.
struct SongRecord {
    // An empty text is an empty record. Throws when the text is anything else but a JSON object.
    static SongRecord parse(const QString& json);

    // It also names the song's artwork file.
    QString ID = "";
    QString title = "";
    QString artist = "";
    // In whole seconds.
    int duration = 0;
    QString album = "";
    QString url = "";
};

namespace SongPickerEvent {

inline constexpr EventType<SongRecord> SONG_CHOSEN{"songChosen"};
inline constexpr EventType<> CANCELLED_SONG_PICKER{"cancelledSongPicker"};
inline constexpr EventType<> SONG_FINISHED{"songFinished"};
// What was wrong with a song that was picked or played. The usual outcome of the pick or the play follows.
inline constexpr EventType<QString> SONG_UNREADABLE{"songUnreadable"};
inline constexpr EventType<StatusEvent> BLUETOOTH_ENABLED{"bluetoothEnabled"};

} // namespace SongPickerEvent
} // namespace tessary
