// A song picker extension that plays nothing: it notes its calls and answers what the test tells it to.
#pragma once

#include "platform/runtime/ExtensionContext.h"

namespace tessary::test {

class FakeSongPicker : public ExtensionContext {
public:
    // Registers itself with the current runtime.
    FakeSongPicker();

    void send(const QString& code, const QString& level = "") { dispatchStatusEventAsync(code, level); }
    // The calls since the last time, as "playSong library:7 -1", without those that only ask.
    QStringList takeCalls() { return std::exchange(_calls, {}); }

    NativeValue playbackPos;
    // "ZARN 50|00:11:22,Car|33:44:55"
    NativeValue pairedDevices;

private:
    QStringList _calls;
};

} // namespace tessary::test
