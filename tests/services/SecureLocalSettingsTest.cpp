#include "services/TessaryService/SecureLocalSettings.h"

#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

using Settings = SecureLocalSettings;

class SecureLocalSettingsTest : public PlatformTest {
protected:
    MemorySecretStore store;
    Settings settings{store};
};

TEST_F(SecureLocalSettingsTest, EachValueIsUtf8TextUnderItsOwnKeyUntilItIsCleared) {
    Settings::SetTessaryAppId("ID");
    Settings::SetTessaryDeviceName("Zoë");
    Settings::SetTessaryServiceUsername("me@example.com");
    Settings::SetTessaryServiceLastSyncTimestamp("then");
    Settings::SetTessaryServicePassword("secret");
    Settings::SetTessaryServiceAuthKey("token");
    Settings::SetTessaryServiceAuthKeyExpiryDate(QDateTime({2021, 3, 5}, {10, 15, 30, 999}));
    EXPECT_EQ(store.items,
              (QHash<QString, QByteArray>{
                  {"ENC_SETTING_TESSARY_APP_INSTALL_ID", "ID"},
                  {"ENC_SETTING_TESSARY_SERVICE_DEVICE_NAME", "Zo\xC3\xAB"},
                  {"ENC_SETTING_TESSARY_SERVICE_USERNAME", "me@example.com"},
                  {"ENC_SETTING_TESSARY_SERVICE_LAST_SYNC_TIMESTAMP", "then"},
                  {"ENC_SETTING_TESSARY_SERVICE_PASSWORD", "secret"},
                  {"ENC_SETTING_TESSARY_SERVICE_AUTH_KEY", "token"},
                  {"ENC_SETTING_TESSARY_SERVICE_AUTH_KEY_EXPIRY_DATE", "2021-3-5T10:15:30+00:00"},
              }));
    EXPECT_EQ(Settings::GetTessaryDeviceName(), "Zoë");
    EXPECT_EQ(Settings::GetTessaryServiceAuthKeyExpiryDate(), QDateTime({2021, 3, 5}, {10, 15, 30}));

    Settings::ClearTessaryServicePassword();
    Settings::ClearTessaryServiceAuthKey();
    Settings::ClearTessaryServiceAuthKeyExpiryDate();
    EXPECT_EQ(store.items.size(), 4);
    EXPECT_EQ(Settings::GetTessaryServicePassword(), "");
    EXPECT_EQ(Settings::GetTessaryServiceUsername(), "me@example.com");
}

TEST_F(SecureLocalSettingsTest, AMissingOrUnreadableExpiryIsNoDate) {
    EXPECT_FALSE(Settings::GetTessaryServiceAuthKeyExpiryDate().isValid());
    store.items["ENC_SETTING_TESSARY_SERVICE_AUTH_KEY_EXPIRY_DATE"] = "tomorrow";
    EXPECT_FALSE(Settings::GetTessaryServiceAuthKeyExpiryDate().isValid());
}

} // namespace
} // namespace tessary::test
