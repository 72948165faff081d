// Hears the native link's status events, "[Type]value", and hands each to the part that deals with it.
#pragma once

#include "platform/runtime/ExtensionContext.h"

namespace tessary {

struct HubParts;

class LinkEvents : public Owner {
public:
    explicit LinkEvents(HubParts& hub);

private:
    void handleStatusEvent(const StatusEvent& event);
    // False for a type that the app has no use for.
    bool handleInForeground(const QString& type, const QString& value);
    void handleCharUpdate(const QString& value);
    void HandleMidiMsg(const QString& midiMsg);
    void fetchSysEx();
    Bytes ProcessByteArrayNulls(Bytes bytes) const;

    HubParts& _hub;
};

} // namespace tessary
