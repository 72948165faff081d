// The phone, or computer, that the launcher pretends to be.
#pragma once

#include "platform/runtime/Host.h"

#include <deque>

namespace tessary {

enum class HostKind { Android, IOS, Windows, MacOS, Linux };

class Phone final : public Host {
public:
    using FileDialog = std::function<void(const FileRequest&, Callback<QStringList>)>;

    // All of the phone's folders lie inside `dataDirectory`.
    Phone(HostKind kind, const QString& name, const QString& dataDirectory);

    // Without a dialog, a request for files waits for `answerFileDialog`.
    void setFileDialog(FileDialog dialog) { _dialog = std::move(dialog); }
    // Answers the request that is waiting, or else the next one. No files means that the user cancelled.
    void answerFileDialog(QStringList files);

    void setServiceAddress(const QString& address) { _description.serviceAddress = address; }

    bool keepsAwake() const { return _keepsAwake; }
    bool executesInBackground() const { return _executesInBackground; }
    std::optional<FullScreenMode> fullScreenMode() const { return _fullScreenMode; }

    const HostDescription& description() const override { return _description; }
    void setExecuteInBackground(bool allowed) override { _executesInBackground = allowed; }
    void setKeepAwake(bool awake) override { _keepsAwake = awake; }
    bool enterFullScreen(FullScreenMode mode) override;
    void browseForFiles(const FileRequest& request, Callback<QStringList> chosen) override;

private:
    void pairRequestsWithAnswers();

    HostDescription _description;
    bool _keepsAwake = false;
    bool _executesInBackground = false;
    std::optional<FullScreenMode> _fullScreenMode;
    FileDialog _dialog;
    std::deque<Callback<QStringList>> _requests;
    std::deque<QStringList> _answers;
};

} // namespace tessary
