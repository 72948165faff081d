// The way out for everything that the app tells the amp.
#pragma once

#include "services/database/deviceDA.h"

namespace tessary {

struct HubParts;

class MidiOut : public AmpOutput {
public:
    explicit MidiOut(HubParts& hub) : _hub(hub) {}

    // With no amp connected these send nothing, and end amp mode.
    void sendMidiMsg(int type, int code, int value, bool withResponse);
    void sendControlChange(int code, int value, bool withResponse = false);
    void sendProgramChange(int slot);
    void sendParameter(const Parameter& parameter, bool withResponse = false);

    // These go to the link whether or not an amp is connected.
    void sendMidiMsgByteArray(ByteSpan msg, bool withResponse) override;
    // Has the amp play the preset, if there is one, without storing it.
    void sendPatch(const PatchPtr& patch);

private:
    void send(std::initializer_list<int> message, bool withResponse);

    HubParts& _hub;
};

} // namespace tessary
