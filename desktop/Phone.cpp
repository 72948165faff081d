/*
 * Describes the pretended device to the runtime and brings the app's requests for files together
 * with their answers. A request goes to the dialog if there is one; otherwise requests and answers
 * wait in two queues until each has a partner.
 */
#include "desktop/Phone.h"

#include "platform/events/EventLoop.h"

namespace tessary {
namespace {

// The switch has no default, so a compiler can warn about a kind that was forgotten.
HostDescription describe(HostKind kind) {
    switch (kind) {
    case HostKind::Android:
        return {.os = "Linux 5.10", .version = "AND 13,0", .manufacturer = "Android"};
    case HostKind::IOS:
        return {.os = "iPhone OS 16.0", .version = "IOS 16,0", .manufacturer = "iOS"};
    case HostKind::Windows:
        return {.os = "Windows 10", .version = "WIN 10,0", .manufacturer = "Windows"};
    case HostKind::MacOS:
        return {.os = "Mac OS 13.0", .version = "MAC 13,0", .manufacturer = "Macintosh"};
    case HostKind::Linux:
        break;
    }
    return {.os = "Linux 6.1", .version = "LNX 6,1", .manufacturer = "Linux"};
}

} // namespace

Phone::Phone(HostKind kind, const QString& name, const QString& dataDirectory)
    : _description(describe(kind)) {
    _description.capabilities = "os=" + _description.os + "&version=" + _description.version;
    _description.phoneName = name;
    _description.supportsFullScreen = kind == HostKind::Android;
    _description.storageDirectory = dataDirectory;
    _description.documentsDirectory = dataDirectory + "/documents";
    _description.cacheDirectory = dataDirectory + "/cache";
}

void Phone::answerFileDialog(QStringList files) {
    _answers.push_back(std::move(files));
    pairRequestsWithAnswers();
}

bool Phone::enterFullScreen(FullScreenMode mode) {
    _fullScreenMode = mode;
    return true;
}

void Phone::browseForFiles(const FileRequest& request, Callback<QStringList> chosen) {
    // An answer that is already stored goes before the dialog.
    if (_dialog && _answers.empty()) {
        _dialog(request, std::move(chosen));
        return;
    }
    _requests.push_back(std::move(chosen));
    pairRequestsWithAnswers();
}

// The oldest request gets the oldest answer, and afterwards at least one queue is empty. Two
// answers given in advance thus serve the next two requests in order.
void Phone::pairRequestsWithAnswers() {
    for (; !_requests.empty() && !_answers.empty(); _requests.pop_front(), _answers.pop_front())
        post(std::move(_requests.front()).bind(_answers.front()));
}

} // namespace tessary
