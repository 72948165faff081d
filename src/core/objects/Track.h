// A song to practise with: an mp3 file on a desktop, or an item of a phone's media library.
#pragma once

#include <QDateTime>

#include <memory>

namespace tessary {

class Patch;

struct Track {
    virtual ~Track() = default;

    // The title to show: the stored one, or else the file's name, or else the URL.
    QString track() const;
    QString trackLengthHHMMSS() const;

    // 0 until the track is stored.
    int id = 0;
    QString artist = "";
    QString title = "";
    QString album = "";
    // 0 when it is not known, or a song is shorter than a second.
    int trackLengthSeconds = 0;
    QString pathToFile = "";
    QString songUrl = "";
    QString songID = "";
    bool isCurrent = false;
};

struct Recording : Track {
    QDateTime dateRecorded;
    std::shared_ptr<Patch> patchUsed;
};

using TrackPtr = std::shared_ptr<Track>;

} // namespace tessary
