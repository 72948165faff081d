// Looks for amps, and decides what follows from what it finds: a connection by itself, or an offer of one.
#pragma once

#include "core/objects/Amp.h"
#include "platform/time/Timer.h"

namespace tessary {

struct HubParts;

class AmpScanner : public Owner {
public:
    explicit AmpScanner(HubParts& hub);

    bool isScanningForAmps() const { return _isScanningForAmps; }
    const std::vector<Amp>& ampsDetected() const { return _ampsDetected; }
    void clearAmpsDetected();

    void scanForAmps();
    // The link's answer, which begins with the number found.
    void ampsFound(const QString& value);
    void endScan();

    // Also scans at once.
    void startAmpScanTimer();
    void stopAmpScanTimer() { _ampScanTimer.stop(); }

    // The user's choice, which goes before an automatic attempt that is still waiting.
    bool connectAmp(int index);
    // Until the next scan starts or ends.
    void preventAutoConnect(bool prevent) { _preventAutoConnectToAmpWhileDisconnecting = prevent; }

private:
    void initLink();
    void offerAmps();
    const Amp* ampToConnectByItself() const;
    void autoConnect();
    void scanIfWorthwhile();

    HubParts& _hub;
    bool _isScanningForAmps = false;
    bool _preventAutoConnectToAmpWhileDisconnecting = false;
    std::vector<Amp> _ampsDetected;
    QString _nameToAutoConnect;
    Timer _autoConnectTimer{this, &AmpScanner::autoConnect};
    Timer _ampScanTimer{this, &AmpScanner::scanIfWorthwhile};
};

} // namespace tessary
