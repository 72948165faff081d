// What the simulated service knows of the amp: its models and its factory presets, both from the reference
// database.
#pragma once

#include <QJsonObject>

#include <map>
#include <vector>

namespace tessary {

class FactoryData {
public:
    FactoryData();

    // In the form in which presets travel.
    static std::vector<QJsonObject> presets();
    // The preset lies in a library slot, and has one known model of each type with its own parameters.
    bool accepts(const QJsonObject& preset) const;

private:
    std::map<int, int> _typeOfDevice;
    std::map<int, int> _deviceOfParameter;
};

} // namespace tessary
