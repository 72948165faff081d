// What the sound module offers. It keeps Qt Multimedia and the sound server's libraries out of the start.
#pragma once

#include "platform/sound/SoundOutput.h"

namespace tessary {

// The default output comes first.
extern "C" Q_DECL_EXPORT void listSoundOutputs(QStringList& names);
// The output of that name, or else the default one. Leaves `output` alone when neither can be opened.
extern "C" Q_DECL_EXPORT void openSoundOutput(const QString& name, std::unique_ptr<SoundOutput>& output);

} // namespace tessary
