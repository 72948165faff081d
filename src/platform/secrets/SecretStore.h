// A key-value store for what must not lie on the disk in the clear.
#pragma once

#include <QByteArray>
#include <QString>

namespace tessary {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Empty when the key holds nothing.
    virtual QByteArray getItem(const QString& key) = 0;
    virtual void setItem(const QString& key, const QByteArray& value) = 0;
    virtual void removeItem(const QString& key) = 0;
};

} // namespace tessary
