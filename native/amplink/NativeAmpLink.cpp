#include "native/amplink/NativeAmpLink.h"

#include "platform/events/EventLoop.h"

#include <algorithm>

namespace tessary {

NativeAmpLink::NativeAmpLink(Dialect dialect, std::vector<AmpTransport*> transports, AudioRoutes& audioRoutes)
    : _dialect(dialect), _transports(std::move(transports)), _audioRoutes(audioRoutes) {
    defineCommonFunctions();
    if (dialect == Dialect::Android)
        defineAndroidFunctions();
    else
        defineIOSFunctions();
}

void NativeAmpLink::scan() {
    if (++_scansOwed == 1)
        scanAll(_transports, this, std::bind_front(&NativeAmpLink::scanFinished, this));
}

void NativeAmpLink::scanFinished(std::vector<AmpInReach> amps) {
    _found = std::move(amps);
    if (_line) {
        const auto listed = std::ranges::find(_found, _line->amp.uid, &AmpInReach::uid);
        if (_line->toBootLoader && listed != _found.end())
            _found.erase(listed);
        // A Bluetooth amp stops advertising while it is connected.
        else if (!_line->toBootLoader && _line->open && listed == _found.end())
            _found.push_back(_line->amp);
    }
    for (; _scansOwed > 0; --_scansOwed)
        announce("AmpsFound", QString::number(_found.size()));
}

void NativeAmpLink::connectTo(const QString& nameOrUid) {
    // The app takes the restart for a lost amp and tries to connect again, which must not cut an update
    // short.
    if (_line && _line->toBootLoader) {
        announce("AmpConnectionFailed");
        return;
    }

    const AmpInReach* amp = findAmp(nameOrUid);
    if (!amp) {
        _line.reset();
        announce("AmpConnectionFailed");
    } else if (!_line || _line->amp.uid != amp->uid) {
        openLine(*amp, false);
    } else if (_line->open) {
        announce("AmpConnected");
    }
}

void NativeAmpLink::connectToBootLoader(const AmpInReach& port) {
    if (_line)
        lineClosed();
    openLine(port, true);
}

void NativeAmpLink::openLine(const AmpInReach& amp, bool toBootLoader) {
    _line.reset();
    _line = Line{amp, toBootLoader, amp.transport->open(amp, _profile)};
    _line->channel->addEventListener(AmpChannel::OPENED, this, &NativeAmpLink::lineOpened);
    _line->channel->addEventListener(AmpChannel::RECEIVED, this, &NativeAmpLink::receive);
    _line->channel->addEventListener(AmpChannel::CLOSED, this, &NativeAmpLink::lineClosed);
}

// A USB amp gets no "UsbConnectedZarn" on top: the app would go through its greeting twice.
void NativeAmpLink::lineOpened() {
    _line->open = true;
    announce(_line->toBootLoader ? "UsbConnectedBootloader" : "AmpConnected");
}

void NativeAmpLink::lineClosed() {
    announce(_line->open ? "AmpDisconnected" : "AmpConnectionFailed");
    _line.reset();
}

void NativeAmpLink::send(ByteSpan message, bool withResponse) {
    if (!_line || !_line->open || message.empty())
        return;
    if (BootLoaderWatch::isBootLoaderRequest(message))
        _bootLoaderWatch.emplace(_transports,
                                 Callback<const AmpInReach&>{this, &NativeAmpLink::connectToBootLoader});
    _line->channel->write(message, withResponse);
}

// One event for each message, because the app drops the rest of an event after a message it doesn't know.
void NativeAmpLink::receive(const Bytes& bytes) {
    for (const Bytes& whole : _line->assembler.add(bytes)) {
        const Bytes message = escaped(whole);
        if (message.front() == START_OF_SYSEX) {
            // The app may skip a fetch, so the payload travels with its event and waits in no queue of its
            // own.
            post({this, [this, message] { _announcedSysEx = message; }});
            announce("SysEx");
            continue;
        }
        const QString text = QString::fromLatin1(QByteArrayView(message.data(), std::ssize(message)));
        if (_line->amp.bus == AmpBus::BluetoothLe)
            announce("CharUpdate", _profile.notify + ':' + text);
        else
            announce("MidiMsg", text);
    }
}

Bytes NativeAmpLink::escaped(const Bytes& message) const {
    Bytes bytes;
    for (const std::uint8_t byte : message) {
        if (byte == 0 && _dialect == Dialect::Android)
            bytes.insert(bytes.end(), {0xC0, 0x80});
        else
            bytes.push_back(byte);
    }
    return bytes;
}

void NativeAmpLink::announce(const QString& type, const QString& value) {
    dispatchStatusEventAsync('[' + type + ']' + value, QStringLiteral("VarnokEvent"));
}

} // namespace tessary
