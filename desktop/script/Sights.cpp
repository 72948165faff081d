/*
 * Walks the display tree from the stage down and gathers the texts and pictures in view into a
 * flat list, which can be searched by name or written out as JSON. The list keeps the order of the
 * walk, a parent before its children, and the search relies on that order by starting from the
 * end.
 */
#include "desktop/script/Sights.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessary {
namespace {

void collect(const DisplayObject& object, const DisplayStage& stage, QRectF window,
             std::vector<Appearance>& sights) {
    // Returning here skips the whole subtree, so a child of a transparent parent isn't listed,
    // whatever its own opacity.
    if (!object.isVisible() || object.opacity() <= 0)
        return;
    // `window` is this call's own copy, so a clip narrows it for the object and its descendants
    // but not for its siblings. A window from 0 to 100 and a clip from 80 to 150 leave 80 to 100.
    if (object.clip())
        window &= object.mapRectToItem(&stage, object.boundingRect());

    if (std::optional<Appearance> sight = object.appearance()) {
        // Only the part in view counts, so that a tap on its middle lands on it.
        sight->bounds = object.mapRectToItem(&stage, sight->bounds) & window;
        if (!sight->bounds.isEmpty())
            sights.push_back(*sight);
    }
    for (const QQuickItem* item : object.childItems()) {
        // Items that aren't display objects are passed over together with their children.
        if (const auto* child = dynamic_cast<const DisplayObject*>(item))
            collect(*child, stage, window, sights);
    }
}

bool isNamed(const Appearance& sight, const QString& what) {
    // Blanks count in a picture's name, while the text " On " answers to "On".
    if (sight.kind == Appearance::Kind::Picture)
        return what == '@' + sight.name;
    return sight.name.trimmed() == what.trimmed();
}

} // namespace

std::vector<Appearance> sightsOn(const DisplayStage& stage) {
    std::vector<Appearance> sights;
    collect(stage, stage, stage.boundingRect(), sights);
    return sights;
}

std::optional<Appearance> findSight(const DisplayStage& stage, const QString& what) {
    const std::vector<Appearance> sights = sightsOn(stage);
    const auto found = std::find_if(sights.rbegin(), sights.rend(),
                                    [&](const Appearance& sight) { return isNamed(sight, what); });
    return found == sights.rend() ? std::nullopt : std::optional(*found);
}

QString toJson(const std::vector<Appearance>& sights) {
    QJsonArray array;
    for (const Appearance& sight : sights) {
        // Bounds are rounded to whole numbers here, so a very thin part in view can come out with
        // a width or height of 0.
        const QRect bounds = sight.bounds.toRect();
        array.append(QJsonObject{{sight.kind == Appearance::Kind::Text ? "text" : "picture", sight.name},
                                 {"x", bounds.x()},
                                 {"y", bounds.y()},
                                 {"w", bounds.width()},
                                 {"h", bounds.height()}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace tessary
