/*
 * Splits each status event into type and value and routes it by type. A disconnection is handled
 * at any time, the other types only while the app is rendering, except that a finished scan is
 * still noted. MIDI arrives in the event's text, whereas a SysEx event only signals that a payload
 * is ready to be fetched from the link. Both kinds of bytes have their zeros restored before
 * another part sees them.
 */
#include "hub/LinkEvents.h"

#include "core/util/util.h"
#include "hub/HubParts.h"

namespace tessary {
namespace {

QString textAfter(const QString& text, QChar mark) {
    const qsizetype at = text.indexOf(mark);
    // Cuts at the first mark, so later ones stay in the text: "[Alert]a]b" gives "a]b". Without a
    // mark the result is empty.
    return at < 0 ? "" : text.mid(at + 1);
}

QString ParseEventType(const QString& code) {
    return util::ParseDelimtedValue(code, '[', ']');
}

QString ParseEventValue(const QString& code) {
    return textAfter(code, ']');
}

} // namespace

LinkEvents::LinkEvents(HubParts& hub) : _hub(hub) {
    hub.ane.addEventListener(VarnokANE::STATUS, this, &LinkEvents::handleStatusEvent);
}

void LinkEvents::handleStatusEvent(const StatusEvent& event) {
    const QString type = ParseEventType(event.code);
    // Tested before the rendering check, so that the connection part learns of a loss in the
    // background too.
    if (type == u"AmpDisconnected") {
        _hub.connection.ampDisconnected();
    } else if (_hub.activation.isRendering()) {
        if (!handleInForeground(type, ParseEventValue(event.code)))
            util::timedTrace(event.code);
    } else if (type == u"AmpsFound") {
        // The result is dropped, but no other scan could start while this one counted as running.
        _hub.scanner.endScan();
    }
}

bool LinkEvents::handleInForeground(const QString& type, const QString& value) {
    if (type == u"MidiMsg")
        HandleMidiMsg(value);
    else if (type == u"CharUpdate")
        handleCharUpdate(value);
    else if (type == u"SysEx" || type == u"SysExPatches")
        fetchSysEx();
    else if (type == u"AmpsFound")
        _hub.scanner.ampsFound(value);
    else if (type == u"AmpConnected")
        _hub.connection.ampConnected();
    else if (type == u"AmpConnectionFailed")
        _hub.connection.connectionFailed();
    else if (type == u"UsbConnectedZarn")
        _hub.connection.getDeviceInfo();
    else if (type == u"UsbConnectedBootloader")
        _hub.replies.firmware().NextFirmwareUpdate();
    else if (type == u"Alert")
        util::ShowAlert(value, "Alert");
    else if (type == u"NoteOn")
        util::ShowAlert("NoteOn (redundant?) " + value, "Alert");
    else
        return false;
    // True means that the type was recognised, not that its handling succeeded.
    return true;
}

// The characteristic's UUID stands before the colon, bare or in angle brackets.
void LinkEvents::handleCharUpdate(const QString& value) {
    // Both spellings are tried: "<id>:data" matches the first test and "id:data" the second. Other
    // characteristics are ignored.
    if (util::ParseDelimtedValue(value, '<', '>') == BTLE_Characteristic_MidiNotify ||
        value.left(value.indexOf(':')) == BTLE_Characteristic_MidiNotify)
        HandleMidiMsg(textAfter(value, ':'));
}

void LinkEvents::HandleMidiMsg(const QString& midiMsg) {
    // Each character carries one byte. Latin-1 keeps that one to one, where UTF-8 would turn a
    // character above 7F into two bytes.
    const QByteArray bytes = midiMsg.toLatin1();
    _hub.midiIn.HandleMidiMsgBytes(ProcessByteArrayNulls({bytes.begin(), bytes.end()}));
}

void LinkEvents::fetchSysEx() {
    const Bytes payload = ProcessByteArrayNulls(_hub.ane.getSysExPayload());
    // With nothing fetched, the queue must not be told that a reply was handled.
    if (payload.empty())
        return;
    util::TraceByteArray(payload, "SysEx");
    _hub.replies.handleSysExMessage(payload);
    // Comes after the message has been dealt with, so the queue moves on from the state that the
    // reply left behind.
    _hub.queue.replyHandled();
}

// Android's native side can't pass a zero byte, and writes C0 80 for it.
Bytes LinkEvents::ProcessByteArrayNulls(Bytes bytes) const {
    if (_hub.deviceType != DeviceType::Android)
        return bytes;
    // Compacts in place: `kept` never runs ahead of `i`, so no unread byte is overwritten. F0 C0
    // 80 F7 becomes F0 00 F7, with `kept` ending at 3.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A C0 followed by another value, or standing last, is kept as it is: the program change
        // C0 05 passes unchanged.
        const bool isZero = bytes[i] == 0xC0 && i + 1 < bytes.size() && bytes[i + 1] == 0x80;
        bytes[kept++] = isZero ? 0 : bytes[i];
        // Steps over the 80 of a pair, which would otherwise be copied as a byte of its own.
        i += isZero;
    }
    bytes.resize(kept);
    return bytes;
}

} // namespace tessary
