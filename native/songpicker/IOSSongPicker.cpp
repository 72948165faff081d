/*
 * Adds a playback rate and an output selector on the stage to the shared song commands. The setup
 * command makes the selector, and until then hiding and restoring do nothing.
 */
#include "native/songpicker/IOSSongPicker.h"

#include "platform/display/DisplayStage.h"

namespace tessary {
namespace {

// Native views are placed in points, and the screen has two of the stage's pixels to each.
constexpr double PIXELS_PER_POINT = 2;

} // namespace

IOSSongPicker::IOSSongPicker(Host& host) : NativeSongPicker(host, host.description().documentsDirectory) {
    defineCommand("setRate", [this](const auto& arguments) {
        // Songs can be slowed to half speed but not sped up: 0.25 becomes 0.5, and 2 becomes 1.
        player().setSpeed(std::clamp(numberAt(arguments, 0), 0.5, 1.0));
    });
    defineCommand("setupApplicationAudio", [this](const auto& arguments) { placeSelector(arguments); });
    defineCommand("hideOutputSelectorView", [this](const auto&) {
        if (_selector)
            _selector->hide();
    });
    defineCommand("restoreOutputSelectorView", [this](const auto&) {
        if (_selector)
            _selector->show();
    });
}

void IOSSongPicker::placeSelector(const NativeArguments& rectangle) {
    // A repeated setup replaces the earlier selector, so two never lie on top of each other.
    removeSelector();
    // The arguments are x, y, width and height: 10, 20, 300, 44 in points become 20, 40, 600, 88.
    const auto pixels = [&](std::size_t index) { return numberAt(rectangle, index) * PIXELS_PER_POINT; };
    _selector = DisplayStage::current().addChild<OutputSelectorView>(
        QRectF(pixels(0), pixels(1), pixels(2), pixels(3)));
    _selector->addEventListener(OutputSelectorView::OUTPUT_CHOSEN, &player(), &SoundPlayer::setOutputName);
    _selector->show();
}

void IOSSongPicker::removeSelector() {
    if (_selector)
        _selector->dispose();
}

} // namespace tessary
