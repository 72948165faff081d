// The user's edits of the active preset, each of which goes to the amp at once.
#pragma once

#include "core/events/ControlChangeEvent.h"
#include "core/objects/Patch.h"

namespace tessary {

struct HubParts;

class PatchEdits {
public:
    explicit PatchEdits(HubParts& hub) : _hub(hub) {}

    void onControlChange(const ControlChangeData& change);
    void onPropertyChangedHandler();
    void togglePower(const Stage& stage);
    void selectActiveDeviceByName(const Stage& stage, const QString& name);

    // These three also serve a change of model that the amp has made.
    // Puts a copy of the model into the preset, with what carries over, and returns the device that it
    // replaces.
    static DevicePtr swapModel(Patch& patch, const Stage& stage, const Device& model);
    // In library mode the amp is told the values whose place now means something else.
    void sendNonMatchingDeviceValues(const Device& currentDevice, const Device* previousDevice);
    void showNewModel(const Stage& stage);

    void updateUIForNewActiveDevice(const Stage& stage);

private:
    void updateForNewActiveDevice(Patch& patch, const Stage& stage, int position);
    void changeEffect(Patch& patch, const Stage& stage, int position);
    void announceDeviceUpdate();

    HubParts& _hub;
};

} // namespace tessary
