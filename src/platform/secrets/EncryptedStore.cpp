/*
 * Keeps the items in a map in memory and, on a change, writes the whole map to disk, sealed with
 * libsodium's secretbox. `items` loads the file on first use, and `encryptionKey` finds or makes
 * the key once and remembers the outcome. An empty key is remembered too: from then on `save` does
 * nothing, while the map goes on working.
 */
#include "platform/secrets/EncryptedStore.h"

#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <sodium.h>

namespace tessary {
namespace {

constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication code: 100 sealed bytes hold 60 plain ones.
constexpr qsizetype OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;
// Fixed, so that a newer Qt still reads the same layout.
constexpr auto FORMAT = QDataStream::Qt_6_0;

unsigned char* raw(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

// The nonce, then the box.
QByteArray seal(QByteArray plain, QByteArray key) {
    // Each write needs a new nonce, as secretbox must not use one twice with the same key.
    QByteArray sealed = randomBytes(NONCE_SIZE);
    sealed.resize(OVERHEAD + plain.size());
    crypto_secretbox_easy(raw(sealed) + NONCE_SIZE, raw(plain), plain.size(), raw(sealed), raw(key));
    return sealed;
}

// Empty unless it was sealed with this key and has not changed since.
QByteArray unseal(QByteArray sealed, QByteArray key) {
    if (sealed.size() < OVERHEAD)
        return {};
    QByteArray plain(sealed.size() - OVERHEAD, 0);
    const int failed = crypto_secretbox_open_easy(raw(plain), raw(sealed) + NONCE_SIZE,
                                                  sealed.size() - NONCE_SIZE, raw(sealed), raw(key));
    return failed ? QByteArray() : plain;
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

// The old contents stay until the new ones are whole.
bool writePrivateFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The permissions are narrowed before the write, so that the contents don't lie in a file open
    // to others.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(contents) == contents.size() && file.commit();
}

} // namespace

EncryptedStore::EncryptedStore(const QString& directory, Keychain& keychain)
    : _storePath(directory + "/account.store"), _keyPath(directory + "/account.key"), _keychain(keychain) {}

QByteArray EncryptedStore::getItem(const QString& key) {
    return items().value(key);
}

void EncryptedStore::setItem(const QString& key, const QByteArray& value) {
    // `contains` matters for an empty value, which a missing key would equal too.
    if (items().contains(key) && items().value(key) == value)
        return;
    items().insert(key, value);
    save();
}

void EncryptedStore::removeItem(const QString& key) {
    if (items().remove(key) > 0)
        save();
}

EncryptedStore::Items& EncryptedStore::items() {
    if (!_items)
        _items = QFile::exists(_storePath) ? load() : Items();
    return *_items;
}

EncryptedStore::Items EncryptedStore::load() {
    const std::optional<QByteArray> sealed = readFile(_storePath);
    // A store that can't be read today may be whole, so it must not be written over.
    if (!sealed)
        _encryptionKey = QByteArray();
    // After a failed read the key is already set to empty, so `findOrMakeKey` doesn't run and
    // later saves leave the file alone.
    if (encryptionKey().isEmpty())
        return {};
    Items loaded;
    // A wrong key or a changed file unseals to nothing, which the stream reads as an empty map.
    QDataStream stream(unseal(*sealed, encryptionKey()));
    stream.setVersion(FORMAT);
    stream >> loaded;
    return loaded;
}

void EncryptedStore::save() {
    if (encryptionKey().isEmpty())
        return;
    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    stream.setVersion(FORMAT);
    stream << items();
    if (!writePrivateFile(_storePath, seal(plain, encryptionKey())))
        qWarning("Can't write %s", qUtf8Printable(_storePath));
}

const QByteArray& EncryptedStore::encryptionKey() {
    if (!_encryptionKey) {
        // Must come before the random bytes are drawn. It returns 1 when it has run before, so
        // only a negative result is a failure.
        _encryptionKey = sodium_init() < 0 ? QByteArray() : findOrMakeKey();
        if (_encryptionKey->isEmpty())
            qWarning("The key of %s is out of reach; a log-in won't be remembered",
                     qUtf8Printable(_storePath));
    }
    return *_encryptionKey;
}

QByteArray EncryptedStore::findOrMakeKey() {
    const QByteArray fresh = randomBytes(KEY_SIZE);
    const auto keepInFile = [&] { return writePrivateFile(_keyPath, fresh) ? fresh : QByteArray(); };

    // A key file goes before the keychain, so a keychain that turns up later doesn't change the
    // key.
    if (QFile::exists(_keyPath)) {
        const std::optional<QByteArray> key = readFile(_keyPath);
        if (!key)
            return {};
        return key->size() == KEY_SIZE ? *key : keepInFile();
    }
    const Keychain::Answer answer = _keychain.readKey();
    if (answer.key.size() == KEY_SIZE)
        return answer.key;
    // The new key counts only once the keychain has kept it, or the next start couldn't open what
    // was sealed with it.
    if (answer.state == Keychain::State::Open)
        return _keychain.writeKey(fresh) ? fresh : QByteArray();
    // A store without a key file has its key in a keychain, which may be back next time.
    return answer.state == Keychain::State::Missing && !QFile::exists(_storePath) ? keepInFile()
                                                                                  : QByteArray();
}

} // namespace tessary
