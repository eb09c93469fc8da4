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
#include "widgets/CButton.h"

using namespace testing;
using namespace std::string_literals;

namespace {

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
