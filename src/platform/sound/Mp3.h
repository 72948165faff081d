// Reads mp3 files of any rate and channel count. Both operations are slow: run them on a `Worker`.
#pragma once

#include "platform/sound/Sound.h"

#include <QString>

#include <memory>
#include <stop_token>

namespace tessary {

struct Mp3Description {
    // Why the file can't be played; null when it can.
    QString error;
    QString title = "";
    QString artist = "";
    QString album = "";
    // The cover as the tag holds it, in any picture format; empty for none.
    QByteArray artwork;
    double seconds = 0;
};

struct DecodedMp3 {
    QString error;
    // Null after an error.
    std::shared_ptr<const Sound> sound;
};

Mp3Description describeMp3(const QString& path);
// Gives up soon after a stop is requested.
DecodedMp3 decodeMp3(const QString& path, const std::stop_token& stop = {});

} // namespace tessary
