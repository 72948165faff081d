// The base of tests that need the real database, open and holding the factory presets.
#pragma once

#include "core/objects/Catalogue.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/database/Database.h"
#include "services/database/deviceDA.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {

// Runs a statement on the app's database file, behind the app's back. Each row is its columns joined by "|".
QStringList sql(const QString& statement);

struct RecordedAmpOutput : AmpOutput {
    void sendMidiMsgByteArray(ByteSpan msg, bool withResponse) override {
        sent.push_back({{msg.begin(), msg.end()}, withResponse});
    }

    struct Message {
        Bytes bytes;
        bool withResponse;
    };

    std::vector<Message> sent;
};

class DatabaseTest : public PlatformTest {
protected:
    explicit DatabaseTest(HostKind host = HostKind::Android) : PlatformTest(host) {}

    // Starts an operation and waits for its one answer:
    // `answerTo<PatchList>([&](auto handler) { deviceDAO.getAllPatches(handler); })`.
    template <class Data = NoData, class Start>
    QueryResult<Data> answerTo(Start start) {
        std::vector<QueryResult<Data>> answers;
        Owner waiting;
        start(QueryResultHandler<Data>{&waiting,
                                       [&](const QueryResult<Data>& answer) { answers.push_back(answer); }});
        clock.settle();
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    Catalogue readCatalogue();
    PatchList readLibrary();
    // The factory preset in slot n has the id n + 1.
    PatchPtr readPatch(int id);

    // Makes such statements fail with the message "refused": `refuse("INSERT ON track WHEN new.track =
    // 'B'")`.
    static void refuse(const QString& statements);
    static void stopRefusing() { sql("DROP TRIGGER refusal"); }

    MemorySecretStore secrets;
    SecureLocalSettings secureSettings{secrets};
    RecordedLog log;
    RecordedAmpOutput ampOutput;
    FakeActivePatch active;
    Database database;
    deviceDA deviceDAO{openDatabase(), log, ampOutput, active};

private:
    SqlConnection& openDatabase();
};

} // namespace tessary::test
