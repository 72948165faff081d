/*
 * Checks what EncryptedStore keeps, and which files it leaves, while a fake keychain is open,
 * locked or missing. Each start() builds a new store over the same folder and keychain, so what it
 * reads has come from there and not from an earlier store's memory. The tests also compare the raw
 * bytes of the files, and spoil them, to see when the store writes and what it recovers from.
 */
#include "platform/secrets/EncryptedStore.h"

#include "tests/support/PlatformTest.h"

#include <QDir>

namespace tessary::test {
namespace {

struct FakeKeychain : Keychain {
    Answer readKey() override {
        ++timesAsked;
        // The key is given out only in the open state. Open with an empty key is a keychain that
        // has none stored yet, which is how each test begins.
        return {state, state == State::Open ? key : QByteArray()};
    }
    bool writeKey(const QByteArray& newKey) override {
        key = newKey;
        return true;
    }

    State state = State::Open;
    QByteArray key;
    int timesAsked = 0;
};

class EncryptedStoreTest : public PlatformTest {
protected:
    // The store as a new run of the app finds it.
    EncryptedStore start() { return {dataFolder.path(), keychain}; }

    QStringList files() const { return QDir(dataFolder.path()).entryList(QDir::Files); }

    QByteArray storeFile() const {
        QFile file(dataFolder.filePath("account.store"));
        // A file that is not there reads as empty, so a test cannot tell the two apart by this.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void overwrite(const QString& name, const QByteArray& contents) const {
        QFile file(dataFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    FakeKeychain keychain;
};

TEST_F(EncryptedStoreTest, KeepsItsItemsAcrossRunsButNeverInTheClear) {
    EncryptedStore store = start();
    EXPECT_EQ(store.getItem("password"), "");
    // With nothing stored there is nothing to decrypt, so the read did not ask for the key. The
    // three changes below ask once between them.
    EXPECT_EQ(keychain.timesAsked, 0);
    store.setItem("password", "open sesame");
    store.setItem("token", "abc");
    store.removeItem("token");
    EXPECT_EQ(keychain.timesAsked, 1);

    EXPECT_EQ(start().getItem("password"), "open sesame");
    EXPECT_EQ(start().getItem("token"), "");
    EXPECT_THAT(files(), ElementsAre("account.store"));
    EXPECT_FALSE(storeFile().contains("sesame"));
}

TEST_F(EncryptedStoreTest, LeavesTheDiskAloneWhenNothingChanges) {
    start().setItem("name", "Phone");
    const QByteArray before = storeFile();
    start().setItem("name", "Phone");
    start().removeItem("token");
    // Every write has a nonce of its own.
    EXPECT_EQ(storeFile(), before);
    // Back to the same contents, but by way of two writes, so the bytes differ. This shows that
    // the comparison above would have noticed a write.
    start().setItem("name", "Other");
    start().setItem("name", "Phone");
    EXPECT_NE(storeFile(), before);
}

TEST_F(EncryptedStoreTest, WithoutAKeychainTheKeyIsInAFileOfItsOwner) {
    keychain.state = Keychain::State::Missing;
    start().setItem("password", "open sesame");
    ASSERT_THAT(files(), ElementsAre("account.key", "account.store"));
    // Qt gives each class of user one hexadecimal digit, and the lowest two are the group and the
    // others.
    for (const QString& name : files())
        EXPECT_EQ(QFile::permissions(dataFolder.filePath(name)).toInt() & 0x77, 0) << "group and others";

    // The key file still counts once a keychain can be reached, or the password would be lost
    // here.
    keychain.state = Keychain::State::Open;
    EXPECT_EQ(start().getItem("password"), "open sesame");

    overwrite("account.key", "cut short");
    start().setItem("password", "new");
    EXPECT_EQ(start().getItem("password"), "new");
}

TEST_F(EncryptedStoreTest, AKeychainThatIsOutOfReachForOnceCostsNothing) {
    start().setItem("password", "open sesame");
    for (const auto state : {Keychain::State::Locked, Keychain::State::Missing}) {
        keychain.state = state;
        EncryptedStore store = start();
        EXPECT_EQ(store.getItem("password"), "");
        store.setItem("name", "Phone");
        // The store that could not get its key still serves what was set in it, but does not write
        // over the file: the next store with an open keychain finds the old password.
        EXPECT_EQ(store.getItem("name"), "Phone");

        keychain.state = Keychain::State::Open;
        EXPECT_EQ(start().getItem("password"), "open sesame");
    }
}

TEST_F(EncryptedStoreTest, ALockedKeychainIsNoReasonForAKeyFile) {
    keychain.state = Keychain::State::Locked;
    start().setItem("password", "open sesame");
    // Unlike a missing keychain, a locked one leads to no file at all, neither key nor store.
    EXPECT_THAT(files(), IsEmpty());
}

TEST_F(EncryptedStoreTest, ADamagedStoreReadsAsEmptyAndCanBeFilledAgain) {
    start().setItem("password", "open sesame");
    QByteArray flipped = storeFile();
    flipped.back() ^= 1;
    // One changed bit, a file cut short and an empty file. Each round writes its own damage over
    // the store, so none depends on the round before.
    for (const QByteArray& damaged : {flipped, flipped.left(30), QByteArray()}) {
        overwrite("account.store", damaged);
        EXPECT_EQ(start().getItem("password"), "");
        start().setItem("password", "again");
        EXPECT_EQ(start().getItem("password"), "again");
    }
}

} // namespace
} // namespace tessary::test
