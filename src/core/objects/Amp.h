// An amplifier that a scan found, or one that is remembered from an earlier connection.
#pragma once

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace tessary {

struct Amp {
    QString name;
    // The link's identifier. An entry without one is not listed; "" counts as one.
    std::optional<QString> uid = "";
    QString connectionType;
    QStringList services;
    bool known = false;
    QDateTime lastConnected;

    bool nameIsInArray(const std::vector<Amp>& amps) const {
        return std::ranges::find(amps, name, &Amp::name) != amps.end();
    }
};

} // namespace tessary
