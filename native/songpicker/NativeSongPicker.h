// The native side of the song picker: a file dialog is the media picker, and songs play from their files.
#pragma once

#include "native/songpicker/MediaLibrary.h"
#include "platform/runtime/ExtensionContext.h"
#include "platform/runtime/Host.h"
#include "platform/sound/SoundPlayer.h"

namespace tessary {

// What both phones have.
class NativeSongPicker : public ExtensionContext {
protected:
    NativeSongPicker(Host& host, const QString& filesDirectory);

    // Defines a function that has no result.
    void defineCommand(std::string name, std::function<void(const NativeArguments&)> command);
    // A whole or a fractional number; throws for anything else.
    static double numberAt(const NativeArguments& arguments, std::size_t index);

    SoundPlayer& player() { return _player; }

private:
    void pickSong();
    void pickerClosed(const QStringList& paths);
    void finishPick(const ImportedSong& song);
    void playSong(const QString& url, double position);
    void setPlaybackPos(double position);
    void songFinished();

    Host& _host;
    const QString _artworkDirectory;
    bool _picking = false;
    Worker _importer;

    SoundPlayer _player;
    // The song that the player holds.
    QString _url;
};

} // namespace tessary
