// What the runtime needs of the phone or computer that the app runs on.
#pragma once

#include "platform/events/Callback.h"

#include <QStringList>

#include <optional>

namespace tessary {

struct HostDescription {
    QString os;
    QString version;
    QString manufacturer;
    // The host's features as name and value pairs, in the form of a URL query.
    QString capabilities;
    // Missing where the host has no system properties to ask.
    std::optional<QString> phoneName;
    bool supportsFullScreen = false;
    // Replaces the base address of the account service that the app was built with.
    std::optional<QString> serviceAddress;

    QString storageDirectory;
    QString documentsDirectory;
    QString cacheDirectory;
};

enum class FullScreenMode { Immersive, Lean };

struct FileRequest {
    QString title;
    QString filterLabel;
    QString filterPattern;
    bool multiple = false;
};

class Host {
public:
    virtual ~Host() = default;

    virtual const HostDescription& description() const = 0;
    virtual void setExecuteInBackground(bool allowed) = 0;
    virtual void setKeepAwake(bool awake) = 0;
    // False when the host can't give that mode.
    virtual bool enterFullScreen(FullScreenMode mode) = 0;
    // Answers later with the chosen paths, or with none when the user cancels.
    virtual void browseForFiles(const FileRequest& request, Callback<QStringList> chosen) = 0;
};

} // namespace tessary
