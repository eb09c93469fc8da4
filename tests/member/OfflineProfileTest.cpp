// The offline profile: its pages, the change of character and nickname, and the clearing of the record.

#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "member/DialogMemberSingle.h"
#include "member/DialogReset.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/SceneSelectSingle.h"
#include "support/game/Game.h"
#include "support/journey/Boxes.h"
#include "support/play/TableDriver.h"
#include "widgets/CButton.h"

using namespace testing;
using namespace std::string_literals;

namespace {

/// The faces of a hand's tiles from left to right, a tile laid on another after the one under it; flowers and the
/// time, which are higher up, are left out.
std::vector<int> handTiles(const ax::Node& hand)
{
    std::vector<const ax::Node*> tiles;
    for (const ax::Node* child : hand.getChildren()) {
        if (dynamic_cast<const ax::Sprite*>(child) && child->getPositionY() < 100)
            tiles.push_back(child);
    }
    std::ranges::sort(tiles, [](const ax::Node* one, const ax::Node* other) {
        return std::pair(one->getPositionX(), one->getPositionY()) <
               std::pair(other->getPositionX(), other->getPositionY());
    });
    std::vector<int> faces;
    for (const ax::Node* tile : tiles)
        faces.push_back(tile->getTag());
    return faces;
}

class OfflineProfile : public Test
{
protected:
    OfflineProfile()
    {
        Game::profile().setString("Games_Nickname", "Player");
        Game::profile().setBool("Music", false);
        game.enter(SceneSelectSingle::create());
        game.advance(2);
    }

    void open(std::string_view button)
    {
        game.click(button);
        game.waitForDialog<DialogMemberSingle>();
        game.advance(0.5f);
    }

    std::vector<std::string> recordTexts() { return game.texts(game.find("page2")); }

    Game game;
};

} // namespace

// The profile shows the player's own picture, name and level: nothing of the menu stands cut beside its panel and
// stage or under its title bar, and the menu's card is back once it has closed.
TEST_F(OfflineProfile, NothingOfTheMenuShowsBesideTheProfile)
{
    const ax::Rect besidePanel{0, 0, 474, 624};
    EXPECT_THAT(partsShownIn(*game.scene(), besidePanel), Contains("level"));
    open("namebutton");
    EXPECT_THAT(partsShownIn(*game.scene(), besidePanel), IsEmpty());
    game.click("back");
    game.waitUntilNoDialog();
    EXPECT_THAT(partsShownIn(*game.scene(), besidePanel), Contains("level"));
}

TEST_F(OfflineProfile, TheRecordPageGivesRatesOfTheHandsPlayed)
{
    for (const auto& [key, value] : {std::pair{"Games_Zhimo", 3},
                                     {"Games_Hu", 1},
                                     {"Games_TotalRound", 8},
                                     {"Games_TotalTime", 3725},
                                     {"Games_Point", -1234567}}) {
        Game::profile().setInt64(key, value);
    }
    open("achievement");
    std::vector<std::string> texts = recordTexts();
    game.screenshot("offline-record");
    game.wheel({800, 300}, 10);
    game.advance(0.5f);
    const std::vector<std::string> further = recordTexts();
    texts.insert(texts.end(), further.begin(), further.end());
    EXPECT_THAT(texts, IsSupersetOf(std::vector<std::string>{"37.50%", "12.50%", "50.00%", "-1,234,567",
                                                             localized("time_spend2", 1, 2, 5)}));
    EXPECT_THAT(texts, Not(Contains(localized("member_single_lastupdate"))));
}

TEST_F(OfflineProfile, TheChartIsLabelledWithItsRangeAlsoWhenItIsFlat)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"00002710,00002328,00002328,", {"10000", "9000", "9500"}},
        {"00002710,", {"10000", "10000", "10000"}},
    };
    for (const auto& [history, labels] : cases) {
        Game::profile().setString("Games_History", history);
        open("avatar");
        const std::vector<std::string> texts = game.texts(game.find("page1"));
        EXPECT_THAT(texts, IsSupersetOf(labels)) << history;
        EXPECT_FALSE(game.find<CButton>("cardprev")->isEnabled());
        EXPECT_FALSE(game.find<CButton>("cardnext")->isEnabled());
        game.click("back");
        game.waitUntilNoDialog();
    }
}

TEST_F(OfflineProfile, ABestHandIsDrawnOnlyWhenItHasAllItsFields)
{
    const std::string whole = "00006553f10001000000006100000000000000414141111213141516171819212223240000000000000000";
    Game::profile().setInt("Games_CardCount", 2);
    Game::profile().setString("Games_Card1", whole);
    Game::profile().setString("Games_Card2", whole.substr(1));
    open("avatar");
    EXPECT_THAT(game.find("card")->getChildren(), Not(IsEmpty()));
    // Here the time has a grey outline, where the online profile gives it a shadow.
    const auto* time = game.find<ax::Label>("card/time");
    EXPECT_EQ(time->getStyle().outline, 2);
    EXPECT_EQ(time->getColors().outline, ax::Color4B(88, 88, 88, 255));
    EXPECT_FALSE(time->getStyle().shadowOffset);
    game.click("cardnext");
    EXPECT_THAT(game.find("card")->getChildren(), IsEmpty());
}

// A hand that the player wins at the table is the best hand that the profile shows next, tile for tile as the
// result panel laid it out.
TEST(OfflineBestHand, IsDrawnAsTheResultPanelShowedIt)
{
    struct Win
    {
        const char* what;
        uint32_t seed;
        const char* hand;
        /// The meld kinds of the record, two digits each.
        const char* melds;
    };
    const Win wins[] = {
        {"a chow and a pong", 3, "123m 456p 789s 11p 22s 33m 4m", "0102000000"},
        {"a kong and a chow", 8, "1111m 234p 567s 99p EEE 4s", "0301000000"},
        {"a concealed hand", 5, "111m 234m 567m 888m 3456m", "0000000000"},
    };
    for (const auto& [what, seed, hand, melds] : wins) {
        SCOPED_TRACE(what);
        Game game;
        Game::profile().setString("Games_Nickname", "Player");
        TableDriver player{game};
        player.startOffline({.seed = seed, .hand = hand});
        player.playToResult();
        // The winner's hand is the one with the winning tile.
        game.waitFor("winningtile");
        ASSERT_EQ(Game::profile().getString("Games_Card1").substr(12, 10), melds) << "the hand that the test means";
        std::vector<int> shown = handTiles(*game.find("winningtile")->getParent());
        // The panel lays a concealed kong face down but for the tile on its middle; the record keeps the faces.
        for (size_t i = 0; i + 3 < shown.size(); ++i) {
            if (shown[i] == 0 && shown[i + 1] == 0 && shown[i + 2] != 0 && shown[i + 3] == 0)
                shown[i] = shown[i + 1] = shown[i + 3] = shown[i + 2];
        }

        game.click("exitbutton");
        game.awaitScene(SceneId::SelectSingle);
        game.advance(2);
        game.click("avatar");
        game.waitForDialog<DialogMemberSingle>();
        game.advance(0.5f);
        EXPECT_EQ(handTiles(*game.find("card")), shown);
        if (seed == 8)
            game.screenshot("offline-profile-best-hand-kong");
    }
}

// Hands recorded by earlier versions keep the hand's empty slot in front of their tiles, and are drawn as the same
// hand recorded now.
TEST_F(OfflineProfile, AHandRecordedWithTheEmptySlotInFrontIsDrawnFromItsFirstTile)
{
    const std::string head = "05006553f100";
    const std::string flowers = "6100000000000000";
    struct Hand
    {
        const char* melds;
        std::string tiles;
    };
    const Hand hands[] = {
        {"0301000000", "11111111121314212223242526272828"},
        {"0000000000", "1112131415161718192122232425262727"},
    };
    for (const auto& [melds, tiles] : hands) {
        const std::string now = head + melds + flowers + tiles + std::string(48 - tiles.size(), '0');
        const std::string before = head + melds + flowers + "00" + tiles + std::string(46 - tiles.size(), '0');
        std::vector<std::vector<int>> drawn;
        for (const std::string& text : {now, before}) {
            Game::profile().setInt("Games_CardCount", 1);
            Game::profile().setString("Games_Card1", text);
            open("avatar");
            drawn.push_back(handTiles(*game.find("card")));
            game.click("back");
            game.waitUntilNoDialog();
        }
        EXPECT_EQ(drawn[1], drawn[0]) << melds;
        EXPECT_EQ(drawn[0].front(), 11) << melds;
    }
}

TEST_F(OfflineProfile, ANewNicknameIsCleanedCountedAndShownInTheMenu)
{
    open("avatar");
    game.click("tab3");
    const std::pair<const char*, const char*> cases[] = {
        {"Player", "Player"},
        {"  Player ", "Player"},
        {"Ab<c>", "Ab＜c＞"},
        {"abc", "Ab＜c＞"},
        {"一二三四五六七八九十一二", "一二三四五六七八九十一二"},
        {"一二三四五六七八九十一二三", "一二三四五六七八九十一二"},
    };
    for (const auto& [typed, stored] : cases) {
        game.find<ax::ui::EditBox>("account")->setText(typed);
        game.click("send");
        game.advance(1.1f);
        EXPECT_EQ(Game::profile().getString("Games_Nickname"), stored) << typed;
        EXPECT_EQ(MemberState::account, stored);
    }
    game.click("back");
    game.waitUntilNoDialog();
    EXPECT_EQ(game.text("nicknamescene"), "一二三四五六七八九十一二");
}

TEST_F(OfflineProfile, TheArrowsWalkTheRolesRoundAndGiveTheStageBack)
{
    MemberState::availableRoleIds = {1, 2, 3};
    open("btnchange");
    game.click("prev");
    EXPECT_EQ(MemberState::roleId, 3);
    game.click("next");
    EXPECT_EQ(MemberState::roleId, 1);
    EXPECT_EQ(Game::profile().getInt("Games_Icon"), 1);
    EXPECT_TRUE(game.find("memberSingle/stage"));
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_TRUE(game.scene()->getChildByName("stage"));

    MemberState::availableRoleIds.clear();
    open("btnchange");
    game.click("next");
    EXPECT_EQ(MemberState::roleId, 1);
}

TEST_F(OfflineProfile, ButtonsPressedWhileTheProfileSlidesOutArePassedOver)
{
    const std::string hand = "00006553f10001000000006100000000000000414141111213141516171819212223240000000000000000";
    Game::profile().setInt("Games_CardCount", 2);
    Game::profile().setString("Games_Card1", hand);
    Game::profile().setString("Games_Card2", hand);
    MemberState::availableRoleIds = {1, 2, 3};
    struct Case
    {
        const char* opener;
        const char* tab;
        const char* pressed;
    };
    // The panel and the arrows beside it leave after Back, and can still be pressed on their way.
    for (const auto& [opener, tab, pressed] : {Case{"avatar", nullptr, "cardnext"},
                                               {"avatar", nullptr, "tab2"},
                                               {"avatar", nullptr, "next"},
                                               {"avatar", "tab3", "send"},
                                               {"achievement", nullptr, "clear"},
                                               {"achievement", nullptr, "tab1"}}) {
        open(opener);
        if (tab)
            game.click(tab);
        if (auto* box = game.find<ax::ui::EditBox>("account"))
            box->setText("Newcomer");
        const ax::RefPtr<CButton> button = game.find<CButton>(pressed);
        ASSERT_TRUE(button) << pressed;
        const int role = MemberState::roleId;
        game.click("back");
        game.click(button.get());
        EXPECT_FALSE(game.dialog<DialogReset>()) << pressed;
        game.waitUntilNoDialog();
        EXPECT_EQ(MemberState::roleId, role) << pressed;
        EXPECT_EQ(Game::profile().getString("Games_Nickname"), "Player") << pressed;
        EXPECT_EQ(game.scene()->getChildByName("memberSingle"), nullptr) << pressed;
    }
}

TEST_F(OfflineProfile, ClearingTheRecordWantsTheRightSum)
{
    Game::profile().setInt64("Games_Point", 777);
    open("achievement");
    game.click("clear");
    auto* reset = game.waitForDialog<DialogReset>();
    const int sum = std::stoi(game.text("first")) + std::stoi(game.text("second"));
    auto* answer = game.find<ax::ui::EditBox>("answer");

    for (const std::string& wrong : {"0" + std::to_string(sum), std::to_string(sum + 1), ""s}) {
        answer->setText(wrong);
        game.click("ok");
        EXPECT_EQ(answer->getText(), "") << wrong;
        EXPECT_EQ(game.dialog<DialogReset>(), reset);
    }
    answer->setText(std::to_string(sum));
    game.press(KeyCode::KEY_ENTER);
    game.awaitScene(SceneId::Welcome);
    const auto kept = Game::profile().getAll();
    EXPECT_THAT(kept, Each(Key(Not(HasSubstr("Games_")))));
    EXPECT_THAT(kept, Contains(Key("Music")));
    EXPECT_FALSE(Game::profile().getBool("Restore", true));
}

// The profile covers the whole screen, and with it the dim layer that lies under it over the menu.
TEST_F(OfflineProfile, TheQuestionToClearTheRecordDimsTheProfileUnderItAndTheMenuNoFurther)
{
    open("achievement");
    // Where the question leaves them uncovered: the profile's back button and the edge of its panel, and the menu's
    // lattice beside the panel, which the profile's dimming already darkens.
    const ax::Vec2 profile[] = {{60, 670}, {1240, 400}};
    const ax::Vec2 menu{150, 560};
    const auto pixels = [&] {
        std::vector<ax::Color4B> seen;
        for (const ax::Vec2 point : profile)
            seen.push_back(game.pixel(point));
        seen.push_back(game.pixel(menu));
        return seen;
    };
    const std::vector<ax::Color4B> bright = pixels();
    game.click("clear");
    const ax::RefPtr<DialogReset> question = game.waitForDialog<DialogReset>();
    game.advance(0.5f);
    game.screenshot("offline-profile-clear-question");
    const std::vector<ax::Color4B> asked = pixels();
    for (size_t i = 0; i < std::size(profile); ++i) {
        const auto fifth = [](uint8_t channel) { return static_cast<uint8_t>(channel / 5); };
        const ax::Color4B dimmed{fifth(bright[i].r), fifth(bright[i].g), fifth(bright[i].b), 255};
        EXPECT_PRED2(looksLike, asked[i], dimmed) << "at " << profile[i].x << ", " << profile[i].y;
    }
    EXPECT_PRED2(looksLike, asked.back(), bright.back()) << "the menu is dimmed once";

    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntil([&] { return !question->getParent(); });
    const std::vector<ax::Color4B> answered = pixels();
    for (size_t i = 0; i < bright.size(); ++i)
        EXPECT_PRED2(looksLike, answered[i], bright[i]) << "as before the question, at " << i;
}

TEST(ResetSum, HasThreeDigitsThatNeverCarry)
{
    for (int round = 0; round < 500; ++round) {
        const auto [first, second] = DialogReset::drawSum();
        ASSERT_THAT(first, AllOf(Ge(100), Le(888)));
        ASSERT_THAT(second, AllOf(Ge(100), Le(899)));
        for (int place = 1; place <= 100; place *= 10)
            ASSERT_LE(first / place % 10 + second / place % 10, 9) << first << "+" << second;
    }
}
