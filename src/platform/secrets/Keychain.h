// Where the encrypted store's key is kept, away from the store itself.
#pragma once

#include <QByteArray>

namespace tessary {

class Keychain {
public:
    enum class State { Open, Locked, Missing };

    struct Answer {
        State state;
        // Empty unless the keychain is open and holds the key.
        QByteArray key;
    };

    virtual ~Keychain() = default;

    virtual Answer readKey() = 0;
    // False when the key was not kept.
    virtual bool writeKey(const QByteArray& key) = 0;
};

} // namespace tessary
