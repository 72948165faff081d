// The part of MidiUtil that writes and reads the 75-byte preset dump.
#include "core/objects/Catalogue.h"
#include "core/util/MidiUtil.h"
#include "core/util/util.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace tessary::MidiUtil {

using namespace MidiCodes;

namespace {

// One row of the dump's map: a stage and the offsets of its on/off byte, its model byte and its
// parameter bytes. The stage is held by reference, so it must live as long as the table does.
struct StageBytes {
    const Stage& stage;
    std::size_t state;
    std::size_t model;
    // The byte of each parameter, in the order of the device's list.
    std::vector<std::size_t> parameters;
};

// Built on the first call and then shared by the writer, the reader and the check, so a changed
// offset takes effect in both directions at once. The position of an offset within a row is the
// place of the parameter in the device's list, which makes the order inside the braces part of the
// protocol.
const std::vector<StageBytes>& layout() {
    static const std::vector<StageBytes> table{
        {PRE_AMP_STAGE,
         COM_MIDI_SysExOffset_Amp_State,
         COM_MIDI_SysExOffset_Amp_Type,
         {COM_MIDI_SysExOffset_Gain, COM_MIDI_SysExOffset_Bass, COM_MIDI_SysExOffset_Volume,
          COM_MIDI_SysExOffset_Middle, COM_MIDI_SysExOffset_Amp_Gate, COM_MIDI_SysExOffset_Treble}},
        {PEDAL_STAGE,
         COM_MIDI_SysExOffset_Pedal_State,
         COM_MIDI_SysExOffset_Pedal_Type,
         {COM_MIDI_SysExOffset_Pedal_P1, COM_MIDI_SysExOffset_Pedal_P2, COM_MIDI_SysExOffset_Pedal_P3,
          COM_MIDI_SysExOffset_Pedal_P4}},
        // The amp keeps these in the order of their control change numbers.
        {MODULATION_STAGE,
         COM_MIDI_SysExOffset_Modulation_State,
         COM_MIDI_SysExOffset_Modulation_Type,
         {COM_MIDI_SysExOffset_Modulation_P3, COM_MIDI_SysExOffset_Modulation_P1,
          COM_MIDI_SysExOffset_Modulation_P2, COM_MIDI_SysExOffset_Modulation_P4}},
        {DELAY_STAGE,
         COM_MIDI_SysExOffset_Delay_State,
         COM_MIDI_SysExOffset_Delay_Type,
         {COM_MIDI_SysExOffset_Delay_Time_MSB, COM_MIDI_SysExOffset_Delay_P2, COM_MIDI_SysExOffset_Delay_P3,
          COM_MIDI_SysExOffset_Delay_P4}},
        {REVERB_STAGE,
         COM_MIDI_SysExOffset_Reverb_State,
         COM_MIDI_SysExOffset_Reverb_Type,
         {COM_MIDI_SysExOffset_Reverb_P1, COM_MIDI_SysExOffset_Reverb_P2, COM_MIDI_SysExOffset_Reverb_P3,
          COM_MIDI_SysExOffset_Reverb_P4}},
        {POWER_AMP_STAGE,
         COM_MIDI_SysExOffset_PowerAmp_State,
         COM_MIDI_SysExOffset_PowerAmp_Type,
         {COM_MIDI_SysExOffset_PowerAmp_Presence, COM_MIDI_SysExOffset_PowerAmp_Resonance}},
        {CABINET_STAGE, COM_MIDI_SysExOffset_Cabinet_State, COM_MIDI_SysExOffset_Cabinet_Type, {}},
    };
    return table;
}

// In the order in which every pre-amp lists them.
constexpr std::array PRE_AMP_PARAMETER_NAMES{"Gain", "Bass", "Volume", "Middle", "Gate", "Treble"};
// Copied in from `COM_MIDI_SysExOffset_Padding_3` on, without growing the dump. In 75 bytes these
// seven fit only if that offset is 68 or less.
constexpr std::array<std::uint8_t, 7> DUMP_TAIL{3, 4, 1, 2, 3, 4, SYSEX_END_BYTE};

// A pre-amp is asked by parameter name, other stages by place in their list. A model with fewer
// parameters than its stage has bytes sends 0 for the rest: with two parameters, places 2 and 3
// become 0.
int midiValueOf(const Device& device, const Stage& stage, std::size_t place) {
    if (stage == PRE_AMP_STAGE)
        return device.getParameterMidiValue(PRE_AMP_PARAMETER_NAMES.at(place));
    const std::vector<ParameterPtr>& parameters = device.DeviceParameters;
    return place < parameters.size() ? parameters[place]->getMidiValueForCurrentPatchParamValue() : 0;
}

// A byte above 127 would end the SysEx early.
void writeName(Bytes& dump, const QString& name) {
    const QString padded = name.leftJustified(PATCH_NAME_LENGTH, ' ', true);
    std::ranges::transform(padded, dump.begin() + COM_MIDI_SysExOffset_Name_Start,
                           [](QChar letter) { return letter.unicode() > 127 ? '?' : letter.toLatin1(); });
}

void writeDevice(Bytes& dump, const StageBytes& at, const Device& device) {
    dump[at.state] = device.isPoweredOn();
    // A device counts its models from 1, the dump from 0: index 3 travels as 2. `readDevice` hands
    // the byte to the catalogue as it stands.
    dump[at.model] = device.deviceIndex - 1;
    for (std::size_t place = 0; place < at.parameters.size(); ++place) {
        const int value = midiValueOf(device, at.stage, place);
        // The row names only the high byte of the delay time, and the low one is written along
        // with it. A time of 500 gives 500 >> 7 = 3 and 500 & 127 = 116, which reading joins again
        // as 3 * 128 + 116. Two such bytes reach up to 16383.
        if (at.parameters[place] == COM_MIDI_SysExOffset_Delay_Time_MSB) {
            dump[COM_MIDI_SysExOffset_Delay_Time_MSB] = highSevenBits(value);
            dump[COM_MIDI_SysExOffset_Delay_Time_LSB] = lowSevenBits(value);
        } else {
            dump[at.parameters[place]] = value;
        }
    }
}

Bytes writeDump(const Patch& patch, int command) {
    Bytes dump = BuildSysEx({command, SYSEX_COMMAND_PATCH_2_SET, patch.number()});
    // The framed command supplies only the head. The dump needs its full length before the steps
    // below, which assign by offset and never extend it.
    dump.resize(PATCH_DUMP_LENGTH);
    writeName(dump, patch.name());
    // A stage without a device is skipped, and its bytes stay as the resize left them.
    for (const StageBytes& at : layout()) {
        if (const DevicePtr& device = patch.device(at.stage))
            writeDevice(dump, at, *device);
    }
    std::ranges::copy(DUMP_TAIL, dump.begin() + COM_MIDI_SysExOffset_Padding_3);
    return dump;
}

// Follows the catalogue's pointer unchecked, so `isReadableDump` must have accepted the dump
// first. The model is cloned because the settings belong to this preset and must not reach the
// catalogue's own entry.
DevicePtr readDevice(ByteSpan dump, const StageBytes& at, const Catalogue& catalogue) {
    DevicePtr device = catalogue.modelAt(at.stage, dump[at.model])->clone();
    device->setPoweredOn(dump[at.state] == 1);
    // Surplus bytes are ignored, and surplus parameters keep the values of the clone. Pre-amps are
    // read by place too, which works only while their lists keep the order of
    // `PRE_AMP_PARAMETER_NAMES`.
    const std::size_t count = std::min(at.parameters.size(), device->DeviceParameters.size());
    for (std::size_t place = 0; place < count; ++place) {
        const std::size_t offset = at.parameters[place];
        device->DeviceParameters[place]->setParamValuefromAmp(
            offset == COM_MIDI_SysExOffset_Delay_Time_MSB
                ? joinSevenBits(dump[offset], dump[COM_MIDI_SysExOffset_Delay_Time_LSB])
                : dump[offset]);
    }
    return device;
}

// The length is tested first, because the model bytes are then read without a bounds check. One
// unknown model rejects the whole dump.
bool isReadableDump(ByteSpan message, const Catalogue& catalogue) {
    return message.size() == PATCH_DUMP_LENGTH && getSysExType(message) == SysExType::GET_PATCH_REPLY &&
           std::ranges::all_of(layout(), [&](const StageBytes& at) {
               return catalogue.modelAt(at.stage, message[at.model]) != nullptr;
           });
}

} // namespace

Bytes BuildSysExForPatchSet(const Patch& patch) {
    return writeDump(patch, SYSEX_COMMAND_PATCH_1_INDEXED);
}

Bytes BuildSysExForActivePatchSet(const Patch& patch) {
    return writeDump(patch, SYSEX_COMMAND_PATCH_1_ACTIVE);
}

PatchPtr CreatePatchFromSysEx(ByteSpan message, const Catalogue& catalogue) {
    PatchPtr patch = Patch::createEmptyPatch();
    // Checked before the first setter runs, so a refused message returns the empty preset
    // untouched and not one that is half filled.
    if (!isReadableDump(message, catalogue)) {
        trace("CreatePatchFromSysEx error");
        return patch;
    }
    patch->familyId = message[COM_MIDI_SysExOffset_Family];
    patch->setNumber(message[COM_MIDI_SysExOffset_PresetNumber]);
    patch->setArtist("");
    patch->setTrack("");
    // The length check above lets the optional be followed without a test. The spaces that
    // `writeName` pads with are still part of the text passed on here.
    patch->setName(*util::StringFromBytes(message, COM_MIDI_SysExOffset_Name_Start, PATCH_NAME_LENGTH));
    for (const StageBytes& at : layout())
        patch->setDevice(at.stage, readDevice(message, at, catalogue));
    // Comes after the setters, since what it takes as current has to be the preset just read.
    patch->ResetSavedDataFromCurrent();
    return patch;
}

} // namespace tessary::MidiUtil
