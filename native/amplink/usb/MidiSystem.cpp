#include "native/amplink/usb/MidiSystem.h"

#include "native/amplink/usb/AlsaMidi.h"
#include "native/amplink/usb/JackMidi.h"

#include <stdexcept>

// The header leaves some of its functions outside its own C block.
extern "C" {
#include <alsa/asoundlib.h>
}

namespace tessary {
namespace {

int tryAlsa() {
    snd_seq_t* sequencer = nullptr;
    const auto loud =
        snd_lib_error_set_local([](const char*, int, const char*, int, const char*, va_list) {});
    const int error = snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
    snd_lib_error_set_local(loud);
    if (error == 0)
        snd_seq_close(sequencer);
    return error;
}

} // namespace

// Left to themselves ALSA and JACK write several lines about a system that isn't there, so they are tried
// quietly here.
std::unique_ptr<MidiSystem> MidiSystem::find() {
    const int alsaError = tryAlsa();
    if (alsaError == 0)
        return std::make_unique<AlsaMidi>();

    jack_set_error_function([](const char*) {});
    jack_set_info_function([](const char*) {});
    try {
        return std::make_unique<JackMidi>();
    } catch (const std::exception&) {
        throw std::runtime_error(std::string("the ALSA sequencer can't be opened (") +
                                 snd_strerror(alsaError) + ") and no JACK server is running");
    }
}

} // namespace tessary
