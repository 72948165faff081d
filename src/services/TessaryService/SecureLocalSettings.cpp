#include "services/TessaryService/SecureLocalSettings.h"

#include "core/util/DateTimeUtil.h"

namespace tessary {

QDateTime SecureLocalSettings::GetTessaryServiceAuthKeyExpiryDate() {
    const QString text = get(AUTH_KEY_EXPIRY_DATE);
    return text.isEmpty() ? QDateTime() : DateTimeUtil::getDateFromUniversalDateTimeString(text);
}

void SecureLocalSettings::SetTessaryServiceAuthKeyExpiryDate(const QDateTime& expiry) {
    set(AUTH_KEY_EXPIRY_DATE, DateTimeUtil::getUniversalDateTimeString(expiry));
}

QString SecureLocalSettings::get(const QString& key) {
    const QByteArray value = current()._store.getItem(key);
    return value.isEmpty() ? "" : QString::fromUtf8(value);
}

void SecureLocalSettings::set(const QString& key, const QString& text) {
    current()._store.setItem(key, text.toUtf8());
}

void SecureLocalSettings::clear(const QString& key) {
    current()._store.removeItem(key);
}

} // namespace tessary
