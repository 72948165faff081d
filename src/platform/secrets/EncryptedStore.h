// The secret store on disk: one file with authenticated encryption, which only its owner can read.
#pragma once

#include "platform/secrets/Keychain.h"
#include "platform/secrets/SecretStore.h"

#include <QMap>

#include <optional>

namespace tessary {

// The key is in the keychain or, where there was none when the store was made, in a file beside the store.
// Nothing is read before first use, and a damaged store reads as empty. While the key is out of reach the
// files are left alone: the store starts empty, and what it is given lasts until the app ends.
class EncryptedStore final : public SecretStore {
public:
    EncryptedStore(const QString& directory, Keychain& keychain);

    QByteArray getItem(const QString& key) override;
    void setItem(const QString& key, const QByteArray& value) override;
    void removeItem(const QString& key) override;

private:
    using Items = QMap<QString, QByteArray>;

    Items& items();
    Items load();
    void save();
    // Empty while it is out of reach.
    const QByteArray& encryptionKey();
    QByteArray findOrMakeKey();

    QString _storePath;
    QString _keyPath;
    Keychain& _keychain;
    std::optional<Items> _items;
    std::optional<QByteArray> _encryptionKey;
};

} // namespace tessary
