/*
 * Turns the JSON text that describes a picked song into a record, taking numbers and strings
 * alike, so that a missing or odd field ends as empty text or 0 rather than as an error.
 */
#include "services/nativeextensions/SongPickerEvent.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <limits>

namespace tessary {
namespace {

// A length must still fit an `int` as milliseconds.
constexpr int LONGEST_DURATION = std::numeric_limits<int>::max() / 1000;

QString textOf(const QJsonValue& value) {
    return value.isDouble() ? value.toVariant().toString() : value.toString("");
}

// Text that isn't a number, a negative value and a missing field all give 0. The limit is applied
// before the cast, since casting a double beyond the range of `int` is undefined; 245.9 becomes
// 245.
int secondsOf(const QJsonValue& value) {
    const double seconds = value.isString() ? value.toString().toDouble() : value.toDouble();
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, LONGEST_DURATION)) : 0;
}

} // namespace

SongRecord SongRecord::parse(const QString& json) {
    if (json.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        throw std::runtime_error("The song record is not a JSON object");
    return {.ID = textOf(document["ID"]),
            .title = textOf(document["title"]),
            .artist = textOf(document["artist"]),
            .duration = secondsOf(document["duration"]),
            .album = textOf(document["album"]),
            .url = textOf(document["url"])};
}

} // namespace tessary
