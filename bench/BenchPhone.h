// A phone with a fresh data folder, its runtime and its encrypted store.
#pragma once

#include "desktop/Phone.h"
#include "platform/runtime/Runtime.h"
#include "platform/secrets/EncryptedStore.h"

#include <QTemporaryDir>

namespace tessary::bench {

inline constexpr int LIBRARY_SIZE = 100;

struct BenchPhone {
    // The store then keeps its key in the folder.
    struct NoKeychain final : Keychain {
        Answer readKey() override { return {State::Missing}; }
        bool writeKey(const QByteArray&) override { return false; }
    };

    explicit BenchPhone(HostKind kind = HostKind::Android) : host(kind, "Bench Phone", folder.path()) {}

    QTemporaryDir folder;
    Phone host;
    Runtime runtime{host};
    NoKeychain keychain;
    EncryptedStore secrets{folder.path(), keychain};
};

} // namespace tessary::bench
