/*
 * Takes a control change from the amp, finds what its code governs, and writes the value into the
 * editable preset and then to the screen. apply() tries the main dials, the panel parameters, the
 * power switches, the model selectors and the halves of the delay time in turn, and ignores a code
 * that matches none. Dials, panel parameters and the delay time all end in
 * updateParameterObjectWorker(), while a power or model change refreshes its stage.
 */
#include "hub/AmpControls.h"

#include "core/util/MidiUtil.h"
#include "core/util/search.h"
#include "hub/HubParts.h"

namespace tessary {
namespace {

constexpr std::array MAIN_DIAL_CODES{COM_MIDI_ControlChange_Gain,   COM_MIDI_ControlChange_Bass,
                                     COM_MIDI_ControlChange_Middle, COM_MIDI_ControlChange_Treble,
                                     COM_MIDI_ControlChange_Volume, COM_MIDI_ControlChange_Amp_Gate};

struct PanelParameter {
    int code;
    Stage stage;
    // In the device's list of parameters.
    std::size_t place;
};

// The delay stage starts at place 1 here, because its place 0 is the delay time, which arrives in
// two halves and goes through processExtendedParamByte().
constexpr auto PANEL_PARAMETERS = std::to_array<PanelParameter>({
    {COM_MIDI_ControlChange_PowerAmp_Presence, POWER_AMP_STAGE, 0},
    {COM_MIDI_ControlChange_PowerAmp_Resonance, POWER_AMP_STAGE, 1},
    {COM_MIDI_ControlChange_Pedal_P1, PEDAL_STAGE, 0},
    {COM_MIDI_ControlChange_Pedal_P2, PEDAL_STAGE, 1},
    {COM_MIDI_ControlChange_Pedal_P3, PEDAL_STAGE, 2},
    {COM_MIDI_ControlChange_Pedal_P4, PEDAL_STAGE, 3},
    {COM_MIDI_ControlChange_Modulation_P1, MODULATION_STAGE, 0},
    {COM_MIDI_ControlChange_Modulation_P2, MODULATION_STAGE, 1},
    {COM_MIDI_ControlChange_Modulation_P3, MODULATION_STAGE, 2},
    {COM_MIDI_ControlChange_Modulation_P4, MODULATION_STAGE, 3},
    {COM_MIDI_ControlChange_Delay_P2, DELAY_STAGE, 1},
    {COM_MIDI_ControlChange_Delay_P3, DELAY_STAGE, 2},
    {COM_MIDI_ControlChange_Delay_P4, DELAY_STAGE, 3},
    {COM_MIDI_ControlChange_Reverb_P1, REVERB_STAGE, 0},
    {COM_MIDI_ControlChange_Reverb_P2, REVERB_STAGE, 1},
    {COM_MIDI_ControlChange_Reverb_P3, REVERB_STAGE, 2},
    {COM_MIDI_ControlChange_Reverb_P4, REVERB_STAGE, 3},
});

} // namespace

// The waiting half is taken out in every case, so it is used at most once. The same half again, or
// a partner that comes once the interval is up, takes its place and starts a new pair. High 2 and
// then Low 5 in time calls joinSevenBits(2, 5), and so does Low 5 followed by High 2.
std::optional<int> DelayTimePair::add(Half half, int bits, TimePoint now) {
    const std::optional<Waiting> first = std::exchange(_waiting, std::nullopt);
    if (!first || first->half == half || now - first->since >= COM_MIDI_MultiPartMsg_MaxInterval) {
        _waiting = {half, bits, now};
        return std::nullopt;
    }
    return half == Half::High ? MidiUtil::joinSevenBits(bits, first->bits)
                              : MidiUtil::joinSevenBits(first->bits, bits);
}

void AmpControls::updateDeviceParameter(int code, int value) {
    const PatchPtr patch = _hub.presets.editablePatch();
    if (!patch)
        return;
    // Read before apply() can change it. While a preset stays dirty no event is fired, so the many
    // values of one turning knob do not each announce the preset as changed.
    const bool wasDirty = patch->isDirty();
    apply(*patch, code, value);
    // SAVE comes with the first change, and goes when a knob is back where it was.
    if (!wasDirty || !patch->isDirty())
        patch->FirePropertyChangedEvent();
}

void AmpControls::apply(Patch& patch, int code, int value) {
    if (findBy(MAIN_DIAL_CODES, code))
        setMainDial(patch, code, value);
    else if (const PanelParameter* parameter = findBy(PANEL_PARAMETERS, code, &PanelParameter::code))
        updateParameterObjectWorker(patch, parameter->stage, parameter->place, value);
    else if (const Stage* switched = findBy(stages, code, &Stage::powerCc))
        setPower(patch, *switched, value);
    else if (const Stage* remodelled = findBy(stages, code, &Stage::modelCc))
        setModel(patch, *remodelled, value);
    else if (code == COM_MIDI_ControlChange_Delay_Time_MSB)
        processExtendedParamByte(patch, DelayTimePair::Half::High, value);
    else if (code == COM_MIDI_ControlChange_Delay_Time_LSB)
        processExtendedParamByte(patch, DelayTimePair::Half::Low, value);
}

// Only 1 counts as on, and any other value switches the device off. A stage without a device is
// left alone.
void AmpControls::setPower(Patch& patch, const Stage& stage, int value) {
    if (!patch.device(stage))
        return;
    patch.device(stage)->setPoweredOn(value == 1);
    _hub.screen.refreshStateUI(stage);
    if (!stage.isEffect())
        _hub.edits.updateUIForNewActiveDevice(stage);
}

// A position that the catalogue does not have leaves the preset as it was.
void AmpControls::setModel(Patch& patch, const Stage& stage, int position) {
    const Device* model = _hub.storage.catalogue().modelAt(stage, position);
    if (!model)
        return;
    // Holds on to the replaced device, since sendNonMatchingDeviceValues() gets only a raw pointer
    // to it.
    const DevicePtr previous = PatchEdits::swapModel(patch, stage, *model);
    if (stage.isEffect() || stage == POWER_AMP_STAGE)
        _hub.edits.sendNonMatchingDeviceValues(*patch.device(stage), previous.get());
    _hub.edits.showNewModel(stage);
}

// The dial's place is looked up by MIDI code in the current pre-amp's own list, so a dial that
// this model lacks is passed over.
void AmpControls::setMainDial(const Patch& patch, int code, int value) {
    const std::vector<ParameterPtr>& dials = patch.preAmp()->DeviceParameters;
    if (const std::optional<int> place = positionOf(dials, code, &Parameter::midiCode))
        updateParameterObjectWorker(patch, PRE_AMP_STAGE, *place, value);
}

// The first half alone changes nothing. Once its partner is in, the joined time goes to place 0 of
// the delay device.
void AmpControls::processExtendedParamByte(const Patch& patch, DelayTimePair::Half half, int bits) {
    if (const std::optional<int> time = _extendedParamChange.add(half, bits, Clock::now()))
        updateParameterObjectWorker(patch, DELAY_STAGE, 0, *time);
}

// The place comes from a fixed table, but the number of parameters depends on the device. With
// three parameters, a value for place 3 is dropped.
void AmpControls::updateParameterObjectWorker(const Patch& patch, const Stage& stage, std::size_t place,
                                              int value) {
    const DevicePtr& device = patch.device(stage);
    if (!device || place >= device->DeviceParameters.size())
        return;
    Parameter& parameter = *device->DeviceParameters[place];
    parameter.setParamValuefromAmp(value);
    _hub.screen.updateDeviceControlForParam(stage, parameter);
}

} // namespace tessary
