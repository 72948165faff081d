// The phone's media library, played by mp3 files: describes a picked file and leaves its artwork.
#pragma once

#include <QString>

namespace tessary {

struct ImportedSong {
    // The JSON that the app is sent; null when the file can't be played.
    QString record;
    // What was wrong with the file or with its artwork; null for nothing.
    QString error;
};

// Slow: run it on a `Worker`. The same path always gives the same id.
ImportedSong importSong(const QString& path, const QString& artworkDirectory);

} // namespace tessary
