#include "core/objects/Track.h"

#include "core/util/DateTimeUtil.h"

#include <QFileInfo>

namespace tessary {
namespace {

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

QString Track::track() const {
    if (!isBlank(title))
        return title;
    const QString fallback = isBlank(pathToFile) ? songUrl : QFileInfo(pathToFile).fileName();
    return isBlank(fallback) ? "" : fallback;
}

QString Track::trackLengthHHMMSS() const {
    return DateTimeUtil::convertSecondsToHHMMSS(trackLengthSeconds);
}

} // namespace tessary
