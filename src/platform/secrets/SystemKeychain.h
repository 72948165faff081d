// The user's keychain, as the desktop provides it.
#pragma once

#include "platform/secrets/Keychain.h"

#include <QThreadPool>

namespace tessary {

// A call waits for the keychain, and for the user if the keychain asks for its password. The event loop that
// this needs runs on a thread of its own, so none of the app's handlers runs meanwhile. QtKeychain stays tied
// to the first thread that uses it: make only one of these in a process.
class SystemKeychain final : public Keychain {
public:
    SystemKeychain();

    Answer readKey() override;
    bool writeKey(const QByteArray& key) override;

private:
    Answer ask(const std::function<Answer()>& question);

    QThreadPool _thread;
};

} // namespace tessary
