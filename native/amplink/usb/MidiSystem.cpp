#include "native/amplink/usb/MidiSystem.h"

#include <jack/jack.h>

#include <csignal>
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

// Left to itself RtMidi writes several lines about each system that fails, so they are tried quietly here.
MidiSystem::MidiSystem() {
    const int alsaError = tryAlsa();
    if (alsaError == 0)
        return;

    jack_set_error_function([](const char*) {});
    jack_set_info_function([](const char*) {});
    _jack = jack_client_open("Tessary", JackNoStartServer, nullptr);
    if (!_jack) {
        throw std::runtime_error(std::string("the ALSA sequencer can't be opened (") +
                                 snd_strerror(alsaError) + ") and no JACK server is running");
    }
    // JACK 1 writes to its server even after that has gone, and the signal would end the app.
    std::signal(SIGPIPE, SIG_IGN);
    jack_on_shutdown(
        _jack, [](void* self) { static_cast<MidiSystem*>(self)->_stopped = true; }, this);
    jack_activate(_jack);
}

MidiSystem::~MidiSystem() {
    if (_jack && !_stopped)
        jack_client_close(_jack);
}

} // namespace tessary
