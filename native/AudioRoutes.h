// Where the phone's sound can go. The app only controls an amp that the phone already uses for audio.
#pragma once

#include <QStringList>

#include <vector>

namespace tessary {

struct PairedDevice {
    QString name;
    QString address;
};

class AudioRoutes {
public:
    virtual ~AudioRoutes() = default;

    virtual QStringList outputNames() = 0;
    virtual std::vector<PairedDevice> pairedDevices() = 0;
};

} // namespace tessary
