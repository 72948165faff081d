// The native side of the amp link: finds amps, keeps one connected and reports it all as status events.
#pragma once

#include "native/AudioRoutes.h"
#include "native/amplink/BootLoaderWatch.h"
#include "native/amplink/MidiAssembler.h"
#include "platform/runtime/ExtensionContext.h"

namespace tessary {

class NativeAmpLink final : public ExtensionContext {
public:
    static constexpr QLatin1String EXTENSION_ID{"net.orrindale.VarnokANE"};

    // Android gets the amp list as text and its zero bytes escaped. The desktop hosts are served like iOS.
    enum class Dialect { Android, IOS };

    // A scan lists the amps of all the transports, which must outlive the link.
    NativeAmpLink(Dialect dialect, std::vector<AmpTransport*> transports, AudioRoutes& audioRoutes);

    // What Android answers to "getDeviceInfo": the phone's maker and model.
    void setPhoneDescription(QString description) { _phoneDescription = std::move(description); }

private:
    struct Line {
        AmpInReach amp;
        bool toBootLoader = false;
        std::unique_ptr<AmpChannel> channel;
        bool open = false;
        MidiAssembler assembler;
    };

    void defineCommonFunctions();
    void defineAndroidFunctions();
    void defineIOSFunctions();

    bool configure(const QString& configuration);
    BluetoothState bluetoothState() const;
    QString connectionState() const;

    void scan();
    void scanFinished(std::vector<AmpInReach> amps);
    QString ampListText() const;
    std::vector<NativeRecord> ampRecords() const;
    const AmpInReach* findAmp(const QString& nameOrUid) const;

    void connectTo(const QString& nameOrUid);
    void connectToBootLoader(const AmpInReach& port);
    void openLine(const AmpInReach& amp, bool toBootLoader);
    void lineOpened();
    void lineClosed();

    void send(ByteSpan message, bool withResponse);
    void receive(const Bytes& bytes);
    Bytes escaped(const Bytes& message) const;
    void announce(const QString& type, const QString& value = {});

    Dialect _dialect;
    std::vector<AmpTransport*> _transports;
    AudioRoutes& _audioRoutes;
    QString _phoneDescription = "Generic phone";
    BluetoothProfile _profile;

    int _scansOwed = 0;
    std::vector<AmpInReach> _found;
    std::optional<Line> _line;
    std::optional<BootLoaderWatch> _bootLoaderWatch;
    Bytes _announcedSysEx;
};

} // namespace tessary
