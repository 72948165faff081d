// A BlueZ of the test's own on a private system bus, so that Qt Bluetooth finds an adapter, the devices
// around it and amps that carry MIDI over Bluetooth LE, as it would find the machine's.
#pragma once

#include "native/amplink/MidiAssembler.h"
#include "simulators/amp/SimulatedAmp.h"

#include <QProcess>
#include <QSet>

#include <map>

namespace tessary::test {

class MockBluez : public Owner {
public:
    // Starts the mock with one adapter, switched on. Throws when it doesn't come up.
    MockBluez();
    ~MockBluez();

    void addDevice(const QString& name, const QString& address);
    // A paired device of the amp's name, behind which the amp answers. One that doesn't answer takes a link
    // but never shows its services.
    void addAmp(SimulatedAmp& amp, const QString& address, bool answers = true);
    void setPowered(bool on);
    // The device goes out of range: its link is lost, and it can't be reached again.
    void vanish(const QString& address);

    // Whether the phone holds a link to the device.
    bool isLinked(const QString& address) const { return _linked.contains(address); }
    // How long each piece was that the phone wrote to an amp, since the last call.
    std::vector<std::size_t> takeWriteLengths() { return std::exchange(_writeLengths, {}); }

private:
    struct AmpLine {
        SimulatedAmp& amp;
        MidiAssembler fromPhone;
    };

    void call(const QString& method, const QVariantList& arguments) const;
    void readMock();

    QProcess _mock;
    QMetaObject::Connection _reading;
    bool _ready = false;
    std::map<QString, AmpLine> _amps;
    QSet<QString> _linked;
    std::vector<std::size_t> _writeLengths;
};

} // namespace tessary::test
