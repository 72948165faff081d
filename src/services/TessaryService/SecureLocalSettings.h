// What ties this installation to the account service, kept in the encrypted store.
#pragma once

#include "platform/Current.h"
#include "platform/secrets/SecretStore.h"

#include <QDateTime>

namespace tessary {

// The statics lead to the one object that the running app owns. A missing value reads as "".
class SecureLocalSettings : public Current<SecureLocalSettings> {
public:
    explicit SecureLocalSettings(SecretStore& store) : _store(store) {}

    static QString GetTessaryAppId() { return get(APP_INSTALL_ID); }
    static void SetTessaryAppId(const QString& id) { set(APP_INSTALL_ID, id); }

    static QString GetTessaryServiceAuthKey() { return get(AUTH_KEY); }
    static void SetTessaryServiceAuthKey(const QString& token) { set(AUTH_KEY, token); }
    static void ClearTessaryServiceAuthKey() { clear(AUTH_KEY); }

    // Invalid when there is none, or it can't be read.
    static QDateTime GetTessaryServiceAuthKeyExpiryDate();
    static void SetTessaryServiceAuthKeyExpiryDate(const QDateTime& expiry);
    static void ClearTessaryServiceAuthKeyExpiryDate() { clear(AUTH_KEY_EXPIRY_DATE); }

    static QString GetTessaryDeviceName() { return get(DEVICE_NAME); }
    static void SetTessaryDeviceName(const QString& name) { set(DEVICE_NAME, name); }

    static QString GetTessaryServiceUsername() { return get(USERNAME); }
    static void SetTessaryServiceUsername(const QString& email) { set(USERNAME, email); }

    static QString GetTessaryServicePassword() { return get(PASSWORD); }
    static void SetTessaryServicePassword(const QString& password) { set(PASSWORD, password); }
    static void ClearTessaryServicePassword() { clear(PASSWORD); }

    // As universal date-time text.
    static QString GetTessaryServiceLastSyncTimestamp() { return get(LAST_SYNC_TIMESTAMP); }
    static void SetTessaryServiceLastSyncTimestamp(const QString& time) { set(LAST_SYNC_TIMESTAMP, time); }

private:
    static constexpr QLatin1String APP_INSTALL_ID{"ENC_SETTING_TESSARY_APP_INSTALL_ID"};
    static constexpr QLatin1String AUTH_KEY{"ENC_SETTING_TESSARY_SERVICE_AUTH_KEY"};
    static constexpr QLatin1String AUTH_KEY_EXPIRY_DATE{"ENC_SETTING_TESSARY_SERVICE_AUTH_KEY_EXPIRY_DATE"};
    static constexpr QLatin1String DEVICE_NAME{"ENC_SETTING_TESSARY_SERVICE_DEVICE_NAME"};
    static constexpr QLatin1String USERNAME{"ENC_SETTING_TESSARY_SERVICE_USERNAME"};
    static constexpr QLatin1String PASSWORD{"ENC_SETTING_TESSARY_SERVICE_PASSWORD"};
    static constexpr QLatin1String LAST_SYNC_TIMESTAMP{"ENC_SETTING_TESSARY_SERVICE_LAST_SYNC_TIMESTAMP"};

    static QString get(const QString& key);
    static void set(const QString& key, const QString& text);
    static void clear(const QString& key);

    SecretStore& _store;
};

} // namespace tessary
