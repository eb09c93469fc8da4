/*
 * Feeds small XML replies to XmlBroadcastHandler and checks what they leave behind. Parsing writes
 * most values straight into globals of App, RemoteSettings and MemberState, whereas the profile
 * settings wait in the reader until they are stored one by one. Several tests read a second reply
 * on top of the first, so the order of the read() calls is part of what they check.
 */
#include "net/XmlBroadcastHandler.h"

#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/CryptTimer.h"
#include "foundation/core/Function.h"
#include "net/NetTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using Age = XmlBroadcastHandler::Age;

namespace {

using BroadcastTest = NetTest;

// Expects both a clean parse and a successful result, so each caller tests these as well. The
// reader is returned for the sake of its settings(); the globals are already written by then.
XmlBroadcastHandler read(const std::string& elements, Age age = Age::Fresh)
{
    XmlBroadcastHandler reader(age);
    EXPECT_TRUE(reader.parse(standin::resultXml(elements)));
    EXPECT_TRUE(reader.succeeded());
    return reader;
}

TEST_F(BroadcastTest, EachReplyReplacesTheTickerAndPutsTheGamesLineBeforeEachOfItsOwn)
{
    read("<marquee><text>old</text></marquee>");
    read(R"(<MARQUEE color="255" count="2"><text>a</text><url>u</url></MARQUEE><marquee><text>b</text></marquee>)");
    // A reply with no marquee element leaves the ticker alone, so the items of the second reply
    // are still there below.
    read("<text>no marquee here</text>");

    // The colour 255 is 0x0000FF and so blue. A marquee without attributes falls back to black and
    // a count of -1.
    const auto usual = FieldsAre(ax::Color4B::GREEN, -1, 0, localized("txt_defaultmarquee"), localized("url_home"));
    EXPECT_THAT(App::marqueeItems, ElementsAre(usual, FieldsAre(ax::Color4B::BLUE, 2, 0, "a", "u"), usual,
                                               FieldsAre(ax::Color4B::BLACK, -1, 0, "b", "")));
}

TEST_F(BroadcastTest, ChildrenOfTheSameNameGoToTheirOwnParents)
{
    // The leading link must not become the update address, as it stands outside an update element.
    // Scene 260 counts as scene 4, being 256 more, so the second button is dropped as a repeat and
    // the first one stays.
    read(R"(<link>before any offer</link>
            <notice type="3"><title>t</title><content>c</content></notice>
            <kol popup="TRUE" closedelay="5"><content>page</content><button>face</button><text>hi</text></kol>
            <linkbutton scene="4" type="2" x="1" y="2" w="3" h="4"><button>b</button><url>u</url><title>l</title></linkbutton>
            <linkbutton scene="260"><url>same scene again</url></linkbutton>
            <content>stray</content>)");
    EXPECT_THAT(noticeQueue, ElementsAre(FieldsAre(NoticeType::BrowserLink, "t", "c", 0, testing::IsFalse())));
    EXPECT_THAT(RemoteSettings::featured, FieldsAre(true, 5, "page", "face", "hi"));
    EXPECT_THAT(App::links, ElementsAre(FieldsAre(4, LinkEntry::Kind::FeaturedPage, "b", "u", "l", ax::Vec2(1, 2),
                                                  ax::Size(3, 4))));
    EXPECT_EQ(App::updateUrl, "");

    read(R"(<update force="1"><message>m</message><link>l</link></update>)");
    EXPECT_THAT(RemoteSettings::update, FieldsAre(true, true, "m"));
    EXPECT_EQ(App::updateUrl, "l");
}

TEST_F(BroadcastTest, AnAbsentElementKeepsAValueAndAnAbsentAttributeResetsIt)
{
    // Has no keepalive or rating element, so 40000 and 60 remain. The empty elements of the next
    // reply set 60000 and 45 instead, and the empty luck turns player from 0 to 15 and maxc from 9
    // to 0.
    read(R"(<luck player="0" maxc="9"/><singleadspower noads="2"/>)");
    EXPECT_EQ(App::keepAlive, 40000);
    EXPECT_EQ(App::ratingDay, 60);
    EXPECT_THAT(RemoteSettings::luck, FieldsAre(0, 0, 0, 9, 11000, 0));
    EXPECT_EQ(App::rewardNoAds, 2);

    read("<keepalive/><rating/><luck/>");
    EXPECT_EQ(App::keepAlive, 60000);
    EXPECT_EQ(App::ratingDay, 45);
    EXPECT_THAT(RemoteSettings::luck, FieldsAre(15, 0, 0, 0, 11000, 0));
}

TEST_F(BroadcastTest, NumbersAreKeptWithinWhatTheGameCanUse)
{
    // The count is held between 1 and 20: 30 becomes 20, while 0, -3 and a word all become 1.
    for (const auto& [max, count] : {std::pair{"30", 20}, {"0", 1}, {"many", 1}, {"-3", 1}, {"10", 10}}) {
        read(std::string("<role max=\"") + max + "\"/>");
        EXPECT_EQ(App::roleCount, count) << max;
    }
    // The repeated 12 and the 3 are left out of the role list, and an interval of 0 is raised to
    // 1. The time is too large for 64 bits and must not make the reply fail.
    read("<extractrole>12,3,12,25</extractrole><singleupdaterecord>0</singleupdaterecord>"
         "<time>-99999999999999999999</time>");
    EXPECT_THAT(MemberState::extraRoleIds, ElementsAre(12, 25));
    EXPECT_EQ(RemoteSettings::recordUploadInterval, 1);
}

TEST_F(BroadcastTest, AStoredReplySetsNeitherTheTimeNorProfileValues)
{
    // The server's clock is put an hour behind, which gives an offset of 3600, local time minus
    // server time. The margin of 60 covers the seconds the test itself takes.
    const std::string elements = standin::xmlElement("time", std::to_string(Function::nowSeconds() - 3600)) +
                                 R"(<updateoffline data="5000000000">Games_Point1</updateoffline>)";
    serverTimeOffset = 0;
    read(elements, Age::Stored);
    EXPECT_EQ(serverTimeOffset, 0);
    EXPECT_TRUE(RemoteSettings::offlineUpdates.empty());

    read(elements);
    EXPECT_NEAR(serverTimeOffset, 3600, 60);
    EXPECT_THAT(RemoteSettings::offlineUpdates, ElementsAre(FieldsAre("Games_Point1", 5'000'000'000)));
}

TEST_F(BroadcastTest, SettingsAreStoredByTypeAndAStoredBaseLeadsAtTheNextStart)
{
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    // Stored beforehand, so that reading back the default of -1 proves that type 0 removed the
    // entry.
    profile.setInt("gone", 1);
    const XmlBroadcastHandler reader = read(R"(
        <setting type="0" name="gone"/><setting type="1" name="flag">TRUE</setting>
        <setting type="5" name="wide">5000000000</setting><setting type="6" name="float">1.5</setting>
        <setting name="untyped">1</setting><setting type="3">nameless</setting>
        <setting type="8" name="UB1">http://new/</setting>)");
    // Parsing has only collected the settings; this step writes them to the profile. The entry
    // without a type is not stored.
    for (const RemoteSetting& setting : reader.settings())
        setting.storeIn(profile);

    EXPECT_EQ(profile.getInt("gone", -1), -1);
    EXPECT_TRUE(profile.getBool("flag"));
    EXPECT_EQ(profile.getInt64("wide"), 5'000'000'000);
    EXPECT_EQ(profile.getFloat("float"), 1.5f);
    EXPECT_FALSE(profile.getAll().contains("untyped"));

    // init() puts the stored "UB1" ahead of the test server's address, which stays in the list as
    // the second choice.
    HttpData::init();
    EXPECT_THAT(App::baseUrls, ElementsAre("http://new/", api.baseUrl()));
}

} // namespace
