/*
 * Answers for the native song picker by defining its functions by name: those that act are noted
 * as text and return an empty value, while the two that ask return what the test has set.
 */
#include "tests/support/FakeSongPicker.h"

#include "platform/runtime/Runtime.h"
#include "services/nativeextensions/SongPicker.h"

namespace tessary::test {
namespace {

// Handles text, int and double; for a value of any other kind std::get throws.
QString textOf(const NativeValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    const auto* whole = std::get_if<int>(&value);
    return QString::number(whole ? *whole : std::get<double>(value));
}

} // namespace

FakeSongPicker::FakeSongPicker() {
    for (const char* name :
         {"init", "pickSong", "setupApplicationAudio", "playSong", "pauseSong", "setPlaybackPos", "setRate",
          "hideOutputSelectorView", "restoreOutputSelectorView", "setVolume"}) {
        // The captured name points to a string literal, so it stays valid after the loop.
        define(name, [this, name](const NativeArguments& arguments) {
            _calls << name;
            for (const NativeValue& argument : arguments)
                _calls.back() += ' ' + textOf(argument);
            return NativeValue();
        });
    }
    // Reads the member at the time of the call, so a test can change the answer between calls.
    define("getPlaybackPos", [this](const NativeArguments&) { return playbackPos; });
    define("getPairedDevices", [this](const NativeArguments&) { return pairedDevices; });
    Runtime::current().registerExtension(SongPicker::EXTENSION_ID, *this);
}

} // namespace tessary::test
