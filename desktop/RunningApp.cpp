/*
 * Builds the window, the host's song picker and the app on top of a runtime that must already be
 * current.
 */
#include "desktop/RunningApp.h"

#include "native/songpicker/AndroidSongPicker.h"
#include "native/songpicker/IOSSongPicker.h"
#include "services/nativeextensions/SongPicker.h"

namespace tessary {
namespace {

// Desktop hosts have none.
std::unique_ptr<ExtensionContext> installSongPicker(HostKind host, AudioRoutes& audioRoutes) {
    Runtime& runtime = Runtime::current();
    std::unique_ptr<ExtensionContext> picker;
    if (host == HostKind::Android)
        picker = std::make_unique<AndroidSongPicker>(runtime.host(), audioRoutes);
    else if (host == HostKind::IOS)
        picker = std::make_unique<IOSSongPicker>(runtime.host());
    // The runtime is handed a reference, while the caller keeps the ownership.
    if (picker)
        runtime.registerExtension(SongPicker::EXTENSION_ID, *picker);
    return picker;
}

} // namespace

// Members are built in the order of their declaration: the picker is registered before the app
// starts, and is destroyed after it.
RunningApp::RunningApp(HostKind host, AudioRoutes& audioRoutes, SecretStore& secrets, QSize stageSize)
    : _accountStore(secrets),
      _window(stageSize),
      _songPicker(installSongPicker(host, audioRoutes)),
      _app(_window) {
    _window.setTitle("Tessary");
}

} // namespace tessary
