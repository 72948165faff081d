#include "services/TessaryService/ServiceReplies.h"

#include "tests/support/Printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tessary::test {
namespace {

using namespace ServiceReplies;

TEST(ServiceReplies, AFailedLogInSaysWhy) {
    const std::pair<HttpReply, QString> cases[] = {
        {{true, ""}, "Unknown Error"},
        {{true, "<html>"}, "<html>"},
        {{true, "17"}, "Unknown Error"},
        {{true, R"({"error": "x", "access_token": "t", "error_description": "Locked"})"}, "Locked"},
        {{true, R"({"access_token": null, "Info": {"Message": "Unconfirmed"}})"}, "Unconfirmed"},
        {{true, R"({"error": "x", "error_description": ""})"}, ""},
        {{false, ""}, "Unknown Error"},
        {{false, "Bad Gateway"}, "Bad Gateway"},
        {{false, R"({"error": "invalid_grant", "error_description": "Wrong"})"}, "Wrong"},
        {{false, R"({"error": "invalid_grant", "error_description": ""})"}, "Unknown Error"},
        {{false, R"({"error": "x", "error_description": "A", "Info": {"Message": "B"}})"}, "Unknown Error"},
        {{false, R"({"access_token": "t"})"}, "Unknown Error"},
    };
    for (const auto& [reply, expected] : cases) {
        EXPECT_TRUE(readToken(reply).failed()) << reply.body.data();
        EXPECT_EQ(readToken(reply).ErrorMessage, expected) << reply.body.data();
        EXPECT_EQ(readToken(reply).AuthCode, "");
    }
}

TEST(ServiceReplies, ATokenExpiresAtATimeInEitherForm) {
    const QDateTime expiry({2021, 3, 19}, {8, 7, 3}, Qt::UTC);
    const std::pair<QByteArray, QDateTime> cases[] = {
        {R"("Fri, 19 Mar 2021 08:07:03 GMT")", expiry},
        {R"("2021-03-19T08:07:03Z")", expiry},
        {R"("2021-03-19T10:07:03+02:00")", expiry},
        {R"("soon")", {}},
        {"null", {}},
    };
    for (const auto& [text, expected] : cases) {
        const AuthEvent token =
            readToken({true, R"({"error": null, "access_token": "t", ".expires": )" + text + '}'});
        EXPECT_EQ(token.ErrorMessage, "");
        EXPECT_EQ(token.AuthCode, "t");
        EXPECT_EQ(token.AuthExpiryDate, expected) << text.data();
    }
}

TEST(ServiceReplies, AFailureGivesItsMessageOrElseItsBody) {
    EXPECT_EQ(readOutcome({false, R"({"Message": "Full"})"}).ErrorMessage, "Full");
    EXPECT_EQ(readOutcome({false, R"({"Message": ""})"}).ErrorMessage, R"({"Message": ""})");
    EXPECT_EQ(readOutcome({false, ""}).ErrorMessage, "Unknown Error");
    EXPECT_EQ(readOutcome({false, QByteArray(100'000, 'x')}).ErrorMessage.size(), 1000);
    EXPECT_EQ(readOutcome({true, "anything"}).ErrorMessage, "");
}

TEST(ServiceReplies, ASyncTestIsAnsweredByABareNumber) {
    const std::pair<QByteArray, int> cases[] = {{"2", 2},   {" 1\r\n", 1}, {"1.5", 1}, {"", 0},
                                                {"two", 0}, {"\"2\"", 0},  {"nan", 0}, {"1e99", 0}};
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(readSyncTest({true, body}).SyncTypeRequired, UploadSyncType{expected}) << body.data();
}

TEST(ServiceReplies, AVerdictKeepsTheDefaultsOfTheKeysThatItLacks) {
    const PatchesSavedEvent reply = readVerdicts({true, R"({"first": {"Number": 7, "RowVersion": null,
        "PatchDeviceVMs": [{"DeviceId": 4, "PatchParameterVMs": [{"ParameterId": 9}]}]}})"});
    ASSERT_EQ(reply.ConfirmationPatches.size(), 1U);
    const PatchVM& verdict = reply.ConfirmationPatches[0];
    EXPECT_EQ(verdict.Number, 7);
    EXPECT_EQ(verdict.FamilyId, 1);
    EXPECT_TRUE(verdict.RowVersion.isNull());
    EXPECT_FALSE(verdict.Name.isNull());
    EXPECT_FALSE(verdict.PatchDeviceVMs.at(0).IsOn);
    EXPECT_TRUE(std::isnan(verdict.PatchDeviceVMs.at(0).PatchParameterVMs.at(0).Value));
}

TEST(ServiceReplies, VerdictsThatCannotBeMappedFailTheUpload) {
    for (const char* body : {"oops", "1, 2", "[{}", "[3]", R"([{"Number": 1.5}])", R"([{"Name": 4}])",
                             R"([{"PatchDeviceVMs": [{"PatchParameterVMs": [{"Value": "x"}]}]}])"}) {
        EXPECT_EQ(readVerdicts({true, body}).ErrorMessage, body);
        EXPECT_THAT(readVerdicts({true, body}).ConfirmationPatches, testing::IsEmpty());
    }
    for (const char* body : {"[]", "null", "\"done\""})
        EXPECT_EQ(readVerdicts({true, body}).ErrorMessage, "") << body;
}

} // namespace
} // namespace tessary::test
