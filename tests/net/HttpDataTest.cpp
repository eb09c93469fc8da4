#include "net/NetTest.h"

#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Digest.h"
#include "net/CDownload.h"

using standin::Fields;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

using HttpDataTest = NetTest;
using H = HttpData;

// Takes the fields by value, so it can strip its copy of what the calls have in common and hand
// back the rest for comparison. Each erase must remove exactly one entry, so a call that lacks a
// common field fails here under that field's name. lkey is not in the list and would stay in the
// result.
Fields ownFields(Fields fields)
{
    for (const char* common :
         {"ud", "l", "gm", "os", "did", "v", "vc", "edt", "dbg", "tim", "emu", "osver", "mwstp", "mwkey"})
        EXPECT_EQ(fields.erase(common), 1U) << common;
    // The stand-in has checked that just the calls that need a signature have one.
    fields.erase("key");
    return fields;
}

TEST_F(HttpDataTest, EveryCallReachesItsPathWithItsFields)
{
    struct Case
    {
        // Wrapped in a function so that the requests go out one at a time in the loop below, not
        // while the table is built.
        std::function<int()> send;
        const char* key;
        Fields fields;
        // A row that leaves this out demands that its call uploads nothing.
        std::map<std::string, standin::UploadedFile> files;
    };
    // These values come back in the expected rows: 1280 and 720 as scw and sch, Debian as osn, ref
    // as refkey, and 42 in the upload name 42.png.
    MemberState::userId = 42;
    App::frameWidth = 1280;
    App::frameHeight = 720;
    App::osText = "Debian";
    App::refKey = "ref";
    // The length is given because the zero byte would otherwise end the string after two
    // characters. The line break and dashes look like the edge of a multipart section, so an
    // upload cut at either would not match.
    const std::string bytes("\x89P\0\r\n--", 7);
    const ax::Data picture(bytes);
    const std::string binary = "application/octet-stream";

    // clang-format off
    const Case cases[] = {
        {[] { return H::getBroadcast({}); }, "U01",
         {{"scw", "1280"}, {"sch", "720"}, {"sd", "1.000000"}, {"osn", "Debian"}, {"asid", ""}, {"ass", "0"}, {"refkey", "ref"}}},
        {[] { return H::loginAccount("阿明", "p w", {}); }, "U02", {{"lty", "1"}, {"acc", "阿明"}, {"pw", "p w"}}},
        {[] { return H::loginFacebook("a", "t", {}); }, "U02", {{"lty", "2"}, {"acc", "a"}, {"fbbztok", "t"}}},
        {[] { return H::loginFacebook("a", "t", {}, "i"); }, "U02", {{"lty", "2"}, {"acc", "a"}, {"fbbztok", "t"}, {"fbbzids", "i"}}},
        {[] { return H::loginGoogle("a", "m", {}); }, "U02", {{"lty", "3"}, {"acc", "a"}, {"mail", "m"}}},
        {[] { return H::loginApple("a", {}); }, "U02", {{"lty", "4"}, {"acc", "a"}}},
        {[] { return H::loginCode("a", {}); }, "U02", {{"lty", "6"}, {"acc", "a"}}},
        {[] { return H::changeAccount("a", "p", {}); }, "U03", {{"acc", "a"}, {"pw", "p"}}},
        {[] { return H::setRole(7, {}); }, "U03", {{"role", "7"}}},
        {[] { return H::registerAccount({}); }, "U04", {{"asid", ""}, {"ass", "0"}}},
        {[] { return H::sendService(1, "c", "a\nb", {}, {}); }, "U05", {{"type", "1"}, {"contact", "c"}, {"content", "a\nb"}}},
        {[&] { return H::sendService(2, "c", "x", picture, {}); }, "U05", {{"type", "2"}, {"contact", "c"}, {"content", "x"}},
         {{"attach", {"attach.jpg", binary, bytes}}}},
        {[] { return H::logout(); }, "U06"},
        {[] { return H::reportPause(true); }, "U07", {{"p", "0"}}},
        {[] { return H::reportPause(false); }, "U07", {{"p", "1"}}},
        {[] { return H::exchangeCoin(1, 30, {}); }, "U10", {{"act", "1"}, {"coin", "30"}}},
        {[&] { return H::uploadPicture(picture, {}); }, "U11", {}, {{"picture", {"42.png", binary, bytes}}}},
        {[] { return H::getNews({}); }, "U14"},
        {[] { return H::transferRecord(1, 9, "c", {}, {}); }, "U15", {{"act", "1"}, {"code", "c"}, {"uid", "9"}},
         {{"Record", {"Record.sql", binary, ""}}}},
        {[] { return H::getServerList({}); }, "U16"},
        {[] { return H::reportPayment(3, "s"); }, "U18", {{"type", "3"}, {"sku", "s"}}},
        {[] { return H::sendLoginCode(1, "d", {}); }, "U20", {{"type", "1"}, {"data", "d"}}},
        {[] { return H::getPlayerInfo(200, "i", {}); }, "U24", {{"type", "200"}, {"id", "i"}}},
        {[] { return H::getMemberInfo({}); }, "U25"},
        {[] { return H::getLeaderboard(1, 51, {}); }, "U26", {{"mode", "1"}, {"type", "51"}}},
        {[] { return H::updateOfflineRecord(true); }, "U27"},
        {[] { return H::restoreRecord(1, {}); }, "U28", {{"type", "1"}}},
        {[] { return H::sendRegister(1, {}, "n", "t", "i", "a", "e"); }, "U29",
         {{"type", "1"}, {"name", "n"}, {"tel", "t"}, {"icno", "i"}, {"address", "a"}, {"email", "e"}}},
        {[] { return H::getPoint({}); }, "U30"},
        {[] { return H::referrer(5, "2", {}); }, "U31", {{"type", "5"}, {"rid", "2"}}},
        {[] { return H::getRewardRemain(1, "d", {}); }, "U33", {{"type", "1"}, {"data", "d"}}},
        {[] { return H::claimRole(20, {}); }, "U35", {{"role", "20"}}},
        {[] { return H::checkOAuth("s", {}); }, "U36", {{"session", "s"}}},
    };
    // clang-format on

    size_t sent = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        each.send();
        loop.finishRequests();
        const auto calls = api.calls();
        // calls() grows over the whole table, so each row has to add exactly one call. A mismatch
        // ends the test, because back() would then belong to another row or to an empty list.
        ASSERT_EQ(calls.size(), ++sent);
        EXPECT_EQ(calls.back().key, each.key);
        EXPECT_EQ(ownFields(calls.back().fields), each.fields);
        EXPECT_EQ(calls.back().files, each.files);
    }
}

TEST_F(HttpDataTest, CommonFieldsTravelEncipheredInFormsAndQueries)
{
    // More than 32 bits can hold, so an id narrowed on its way would not match "5000000000".
    MemberState::userId = 5'000'000'000;
    MemberState::loginKey = "ticket";
    const Fields expected{{"ud", "5000000000"}, {"lkey", "ticket"}, {"gm", "1"},  {"os", "3"},
                          {"did", "device"},    {"edt", "Morwick"}, {"vc", "111"}};

    H::loginAccount("name", "password", {});
    loop.finishRequests();
    const standin::ApiCall call = api.calls().at(0);
    EXPECT_THAT(call.fields, IsSupersetOf(expected));
    // The stamp is taken from the call itself, as it is not known beforehand; the digest is then
    // rebuilt from the device id, that stamp and the secret, joined in this order.
    EXPECT_EQ(call.text("mwkey"), md5Hex("device" + call.text("mwstp") + Configuration::get("REQUEST_SECRET")));
    // The raw request is read here, so this shows that the password does not travel as it was
    // typed.
    EXPECT_NE(api.server().requests().at(0).fields.at("pw"), "password");

    CDownload page;
    // The callback does nothing, but startDownload returns false while none is set.
    page.onResult = [](CDownload*, bool, std::string_view) {};
    page.startDownload(api.server().url("/arena?") + H::getQueryString(), false, 10);
    loop.finishRequests();
    EXPECT_THAT(api.verify(api.server().requests("/arena").at(0).fields).value(), IsSupersetOf(expected));
}

TEST_F(HttpDataTest, ACallsOwnFieldsCannotReplaceCommonOnes)
{
    MemberState::loginKey = "ticket";
    // l and lkey clash with common fields and must lose to them; type clashes with none and must
    // arrive as given.
    H::call(H::API::News, {{"l", "9"}, {"lkey", "forged"}, {"type", "2"}}, {});
    loop.finishRequests();
    const standin::ApiCall call = api.calls().at(0);
    EXPECT_EQ(call.text("l"), std::to_string(Language::languageIndex));
    EXPECT_EQ(call.text("lkey"), "ticket");
    EXPECT_EQ(call.text("type"), "2");
}

TEST_F(HttpDataTest, WrongSecretsAreRefused)
{
    // Each setting is spoiled alone and put back before the next round, so each refusal has one
    // cause.
    for (const auto setting : {Configuration::kSignaturePrefix, Configuration::kRequestSecret}) {
        const std::string right = Configuration::get(setting);
        Configuration::set(setting, "wrong");
        H::init();
        H::getPoint(keepReply());
        loop.finishRequests();
        EXPECT_THAT(replies.back().body, testing::HasSubstr("code=\"-1\"")) << setting;
        Configuration::set(setting, right);
    }
    // Both requests were answered with code -1, yet neither counts as a call, so calls() holds
    // accepted ones only.
    EXPECT_TRUE(api.calls().empty());
}

TEST_F(HttpDataTest, StoredBasesComeFirstInReverse)
{
    ProfileSqlite::getInstance()->setString("UB1", "stored1/");
    ProfileSqlite::getInstance()->setString("UB2", "stored2/");
    Configuration::set("UB1", "shipped1/");
    // There is no shipped UB2, and the search by number ends at that gap, so UB3 must not appear
    // in the result.
    Configuration::set("UB3", "behind-a-gap/");
    Configuration::set("U12", "p");
    H::init();
    // The stored bases come from the last to the first, then the shipped one, and the path "p" is
    // appended directly, so a base has to bring its own slash.
    EXPECT_THAT(H::getUrls(H::API::Picture), ElementsAre("stored2/p", "stored1/p", "shipped1/p"));
}

TEST_F(HttpDataTest, AnAddressIsReportedInPlainAndOnlyWhenConfigured)
{
    EXPECT_EQ(H::reportUrl("http://page"), -1);
    Configuration::set(Configuration::kReportUrl, api.server().url("/report"));
    App::ipCountry = "TW";
    H::reportUrl("http://page");
    loop.finishRequests();
    const Fields expected{{"debug", "0"}, {"app", "zelkivhd"}, {"dv", "device"},
                          {"os", "3"},    {"ct", "TW"},        {"url", "http://page"}};
    // The comparison is exact and reads the raw request, so neither common fields nor a signature
    // may be added.
    EXPECT_EQ(api.server().requests().at(0).fields, expected);
}

TEST_F(HttpDataTest, TheRecordStaysDirtyUntilTheServerHasAllOfIt)
{
    // Takes the Games_Dirty mark through four states: unset, with nothing to send; set, but
    // answered with code 101; set, with the record changed while the request is under way; and set
    // with no change meanwhile, which alone clears it.
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    profile.setInt("Games_Count", 8);
    profile.setInt("OldGames_X", 1);
    profile.setString("LastLoginData2", "private");
    EXPECT_EQ(H::updateOfflineRecord(false), 0);

    profile.setBool("Games_Dirty", true);
    api.answer("U27", standin::resultXml("<Hu1w>9</Hu1w>", 101));
    H::updateOfflineRecord(false);
    loop.finishRequests();
    // Keys beginning with Games_ and OldGames_ go out, and LastLoginData2 stays behind.
    EXPECT_THAT(
        ownFields(api.calls().at(0).fields),
        ElementsAre(testing::Pair("Games_Count", "8"), testing::Key("Games_Dirty"), testing::Key("OldGames_X")));
    EXPECT_TRUE(profile.getBool("Games_Dirty"));
    EXPECT_EQ(profile.getInt("Games_WeekHu1"), 0);

    // WinPoint2m lands in Games_MonthPoint2 and WinTai3w in Games_WeekWinTai3, while the
    // lower-case hu1w must change nothing. The points exceed 32 bits and are read back with
    // getInt64.
    api.answer("U27", standin::resultXml("<WinPoint2m>5000000000</WinPoint2m><WinTai3w>7</WinTai3w><hu1w>9</hu1w>"));
    H::updateOfflineRecord(false);
    // The request already carries 8, so the server lacks the 9 and the mark must outlive the
    // successful reply.
    profile.setInt("Games_Count", 9);
    loop.finishRequests();
    EXPECT_TRUE(profile.getBool("Games_Dirty"));
    EXPECT_EQ(profile.getInt64("Games_MonthPoint2"), 5'000'000'000);
    EXPECT_EQ(profile.getInt("Games_WeekWinTai3"), 7);
    EXPECT_EQ(profile.getInt("Games_WeekHu1"), 0);

    H::updateOfflineRecord(false);
    loop.finishRequests();
    EXPECT_FALSE(profile.getBool("Games_Dirty"));
    EXPECT_GT(profile.getInt64("Games_Upload"), 0);
}

} // namespace
