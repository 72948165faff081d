// One help topic: a short series of pictures in an atlas.
#pragma once

#include <QString>

namespace tessary {

struct HelpItem {
    QString atlasName;
    QString title;
    int displayOrder = 0;
    int screenCount = 0;

    QString toString() const {
        return QString("atlasName:%1, title:%2, displayOrder:%3, screenCount:%4")
            .arg(atlasName, title, QString::number(displayOrder), QString::number(screenCount));
    }
};

} // namespace tessary
