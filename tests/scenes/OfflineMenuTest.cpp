// The offline menu: the first nickname, the way to a table and back, the restore of a saved record and the rewards.

#include "dialogs/DialogInput.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Text.h"
#include "member/DialogMemberSingle.h"
#include "member/RewardText.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/SceneSelectSingle.h"
#include "support/play/TableDriver.h"
#include "table/TableValues.h"
#include "widgets/CButton.h"

#include <fmt/format.h>

#include <optional>
#include <set>

using namespace testing;
using standin::resultXml;

namespace {

/// A best hand: a pong of east, then thirteen tiles in hand and one flower.
constexpr char kBestHand[] = "00006553f10001000000006100000000000000414141111213141516171819212223240000000000000000";

// Finds the menu's buttons, fields and labels by name and works them as a player would. The
// profile belongs to the Game, so tests prepare it before enterMenu and read it back afterwards.
class OfflineMenu : public Test
{
protected:
    explicit OfflineMenu(GameOptions options = {}) : game(options) {}

    BaseScene* enterMenu()
    {
        game.enter(SceneSelectSingle::create());
        return game.scene();
    }

    // Returns as soon as ok is pressed. The caller then looks for the toast of a refusal or waits
    // for the dialog to go.
    void name(std::string_view typed)
    {
        game.waitForDialog<DialogInput>();
        // The field is emptied so that the name consists of the typed text alone.
        game.find<ax::ui::EditBox>("input")->setText("");
        game.click("input");
        game.type(typed);
        game.click("ok");
    }

    // The balance as the menu shows it, with separators, and so possibly a number that is still
    // counting.
    std::string points() { return game.text("point"); }

    Game game;
};

class OfflineMenuOnline : public OfflineMenu
{
protected:
    OfflineMenuOnline() : OfflineMenu({.server = true}) {}
};

} // namespace

TEST_F(OfflineMenu, ANewPlayerChoosesANicknamePlaysAHandAndSeesTheNewBalance)
{
    enterMenu();
    name("Mei");
    EXPECT_EQ(game.takeToast(), localized("member_accpwd_accerr1"));
    // The refused name must not reach the profile, and the prompt is there again for the next try.
    EXPECT_EQ(Game::profile().getString("Games_Nickname"), "");
    name("Ab<c>");
    game.waitUntilNoDialog();
    game.advance(2);
    // The angle brackets are stored and shown in their full-width forms.
    EXPECT_EQ(game.text("nicknamescene"), "Ab＜c＞");
    EXPECT_EQ(points(), "10,000");
    game.screenshot("offline-menu");

    const CButton* start = game.find<CButton>("startgame");
    game.click(start);
    // A second press on the same button, before the table has come up, must not disturb the start.
    game.click(start);
    game.awaitScene(SceneId::GameOffline);
    TableDriver player(game);
    // A fixed seed makes the hand repeatable.
    player.fixSeed(5);
    std::set<int> roles;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        roles.insert(player.table().seats.info.getRoleIdBySeat(seat));
    // A set drops duplicates, so four entries mean that no two seats share a character.
    EXPECT_THAT(roles, SizeIs(4));

    player.playUntil([&] { return player.tilesIn("ocean").size() > 14; });
    game.screenshot("offline-table");
    player.playToResult();
    game.click("exitbutton");
    game.awaitScene(SceneId::SelectSingle);
    game.advance(2);
    const int64_t balance = Game::profile().getInt64("Games_Point");
    // This needs a hand that moves the player's points, so a seed that ends in a drawn hand would
    // not do.
    EXPECT_NE(balance, 10000);
    EXPECT_EQ(points(), formatThousands(balance));

    // After a restart the name can come only from the saved profile, and with a name there the
    // menu opens without a prompt.
    game.restart();
    enterMenu();
    EXPECT_FALSE(game.dialog());
    EXPECT_EQ(game.text("nicknamescene"), "Ab＜c＞");
}

TEST_F(OfflineMenu, ThePromptCountsCharactersAfterTheirFullWidthForms)
{
    enterMenu();
    // Both names have three characters and are refused. In its full-width form the second takes
    // five bytes in UTF-8, so a count of bytes would let it through.
    for (const std::string_view typed : {"Mei", "Ab<"}) {
        name(typed);
        EXPECT_EQ(game.takeToast(), localized("member_accpwd_accerr1")) << typed;
    }
    // The fourth character makes the name long enough.
    name("Mei<");
    game.waitUntilNoDialog();
    EXPECT_EQ(Game::profile().getString("Games_Nickname"), "Mei＜");
}

TEST_F(OfflineMenu, EnterTwiceOnARefusedNicknameLeavesTheNextPromptToBeRead)
{
    enterMenu();
    // The reference keeps the first prompt alive, so a new one cannot be created at the same
    // address and be taken for it below.
    const ax::RefPtr<DialogInput> first = game.waitForDialog<DialogInput>();
    game.find<ax::ui::EditBox>("input")->setText("");
    game.click("input");
    game.type("Mei");
    // The first Enter ends the typing and sends the name, too short; the second finds the next prompt coming in.
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    // The second Enter has to fall while the new prompt is still moving in; pressed later, it
    // would be an ordinary answer.
    game.waitUntil([&] {
        const DialogInput* prompt = game.dialog<DialogInput>();
        return prompt && prompt != first.get() && prompt->isComingIn();
    });
    const ax::RefPtr<DialogInput> next = game.dialog<DialogInput>();
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    // This toast belongs to the first Enter, the one that sent the short name.
    EXPECT_EQ(game.takeToast(), localized("member_accpwd_accerr1"));
    // The same prompt is still open, so the second Enter neither sent nor closed it.
    EXPECT_EQ(game.dialog(), next.get());
    EXPECT_EQ(Game::profile().getString("Games_Nickname"), "");
}

TEST_F(OfflineMenu, EntryRepairsTheProfile)
{
    // The damaged values go in before the menu is entered, because the repair runs on entry.
    ProfileSqlite& profile = Game::profile();
    profile.setInt64("Games_Point", 0);
    profile.setString("Games_Nickname", "Player");
    profile.setInt("Games_Icon", 0);
    profile.setInt64("Games_Zhimo", 1000);
    // The low 32 bits of this number are all zero. If the balance were read as a 32-bit value it
    // would look empty and be refilled like the next one.
    profile.setInt64("Games_Point3", int64_t{1} << 32);
    profile.setInt64("Games_Point4", 0);
    profile.setInt("Games_Bankrupt5", 100002);
    profile.setInt("Games_Bankrupt6", 1);
    profile.setInt("BaseFactorRemain", 3);
    enterMenu();

    EXPECT_EQ(game.takeToast(), localized("txt_refill"));
    // An empty balance is refilled to 5000, not to the 10,000 of a new player, and the refill is
    // counted in Games_Bankrupt.
    EXPECT_EQ(profile.getInt64("Games_Point"), 5000);
    EXPECT_EQ(profile.getInt("Games_Bankrupt"), 1);
    EXPECT_EQ(profile.getInt("Games_Icon"), 1);
    EXPECT_EQ(profile.getInt64("Games_TotalRound"), 1605);
    EXPECT_EQ(profile.getInt64("Games_Point3"), int64_t{1} << 32);
    EXPECT_EQ(profile.getInt64("Games_Point4"), 100000);
    EXPECT_EQ(profile.getInt("Games_Bankrupt5"), 1);
    EXPECT_EQ(profile.getInt("Games_Bankrupt6"), 0);
    // The old counter moves to its new key and its own entry is deleted, which is why the next
    // read returns the default of -1.
    EXPECT_EQ(profile.getInt64("Games_Factor5x"), 3);
    EXPECT_EQ(profile.getInt("BaseFactorRemain", -1), -1);
    EXPECT_THAT(MemberState::availableRoleIds, SizeIs(App::roleCount));
}

TEST_F(OfflineMenuOnline, ARestoredRecordGivesANewMenuWithItsValues)
{
    game.server().answer("U28", [](const standin::ApiCall& call) {
        // The menu first asks with type 0 whether there is a record. The record itself comes with
        // the second request, once the player has agreed.
        if (call.number("type") == 0)
            return resultXml("<restore/>");
        return resultXml(fmt::format("<Nickname>Lin Mei</Nickname><Point>500</Point><Card1>{0}</Card1>"
                                     "<Card2>{0}</Card2><Point7>0</Point7><Bankrupt7>0</Bankrupt7>",
                                     kBestHand),
                         101);
    });
    Game::profile().setInt64("Games_Point7", 4321);
    Game::profile().setInt("Games_Bankrupt7", 3);
    // Holding the reply back keeps the menu waiting, so the test can press start before it is
    // known whether a name will be restored.
    game.server().holdBack("U28");
    BaseScene* first = enterMenu();
    game.click("startgame");
    game.advance(1);
    EXPECT_EQ(game.scene(), first) << "a table needs a nickname";

    game.server().holdBack("U28", false);
    game.server().server().releaseDelayed();
    game.awaitUntil([&] { return game.dialog<DialogMessage>() != nullptr; });
    // The offer to restore takes the place of the nickname prompt.
    EXPECT_THAT(game.texts(game.dialog()), Contains(localized("txt_restore")));
    game.advance(0.5f);
    game.click("ok");
    // The restored values appear in a newly created menu, so the test waits for another scene and
    // not merely for the same scene id.
    game.awaitUntil([&] { return game.scene() && game.scene() != first; });
    game.awaitScene(SceneId::SelectSingle);
    game.advance(2);

    // The record's 500 points do not replace the balance on this device.
    EXPECT_EQ(points(), "10,000");
    EXPECT_EQ(game.text("nicknamescene"), "Lin Mei");
    // Both cards hold the same hand and are still counted as two.
    EXPECT_EQ(Game::profile().getInt("Games_CardCount"), 2);
    EXPECT_EQ(Game::profile().getString("Games_Card1"), kBestHand);
    EXPECT_EQ(Game::profile().getString("Games_Card2"), kBestHand);
    // The record says 0 for both values of this opponent. The saved points stay at 4321, while the
    // bankrupt count is overwritten.
    EXPECT_EQ(Game::profile().getInt64("Games_Point7"), 4321);
    EXPECT_EQ(Game::profile().getInt("Games_Bankrupt7"), 0);
    EXPECT_FALSE(game.dialog());

    game.click("avatar");
    game.waitFor("card/time");
    game.advance(1);
    // The first of two cards is open: there is nothing before it and one after it.
    EXPECT_FALSE(game.find<CButton>("cardprev")->isEnabled());
    EXPECT_TRUE(game.find<CButton>("cardnext")->isEnabled());
    game.screenshot("offline-profile");
    game.click("cardnext");
    // The second card is the last, so the button that leads further is switched off.
    EXPECT_FALSE(game.find<CButton>("cardnext")->isEnabled());
}

TEST_F(OfflineMenuOnline, ARestoreThatAnswersAMenuThatWasLeftChangesNothing)
{
    game.server().answer("U28", resultXml("<Nickname>Lin Mei</Nickname><Zhimo>7</Zhimo>", 101));
    // The reply stays on its way until the menu that asked for it is gone.
    game.server().holdBack("U28");
    enterMenu();
    game.advance(0.5f);
    const ax::Scene* elsewhere = game.enter(BaseScene::create(SceneId::None));
    game.server().holdBack("U28", false);
    game.server().server().releaseDelayed();
    // The reply has to arrive before the checks, or they would pass without having tested
    // anything.
    game.awaitReplies();
    game.advance(1);
    EXPECT_EQ(game.scene(), elsewhere);
    EXPECT_FALSE(game.dialog());
    // The record had a name and a value for Zhimo; neither may be written once the menu has been
    // left.
    EXPECT_EQ(Game::profile().getString("Games_Nickname"), "");
    EXPECT_EQ(Game::profile().getInt64("Games_Zhimo"), 0);
}

TEST_F(OfflineMenuOnline, AnUnansweredRestoreFallsBackToThePromptAndACancelAsksAgain)
{
    // An empty result offers no record, so the menu goes on to ask for a name.
    game.server().answer("U28", resultXml());
    enterMenu();
    game.awaitReplies();
    game.waitForDialog<DialogInput>();
    EXPECT_THAT(game.server().calls("U28"), SizeIs(1));
    // Cancelling the prompt does not leave a menu without a name: it sends the request again, and
    // the prompt returns after the second empty reply.
    game.click("cancel");
    game.awaitReplies();
    game.waitForDialog<DialogInput>();
    EXPECT_THAT(game.server().calls("U28"), SizeIs(2));
}

TEST_F(OfflineMenuOnline, TheRewardTimesReachTheSeatPanel)
{
    game.server().answer("U33", resultXml("<factor5x remain='90000'/><noads/>"));
    // With a name in the profile no prompt stands in the way of the start button.
    Game::profile().setString("Games_Nickname", "Player");
    Game::profile().setInt64("Games_Factor5x", 2);
    enterMenu();
    game.awaitReplies();
    ASSERT_THAT(game.server().calls("U33"), SizeIs(1));
    EXPECT_EQ(game.server().calls("U33").front().text("type"), "2");

    game.click("startgame");
    game.awaitScene(SceneId::GameOffline);
    // 90000 seconds are a day and an hour, shown as one day. The 2 stored in the profile follows
    // as the remaining count.
    const std::string expected =
        localized("basefactor_title") + ":" + localized("time_d", 1) + "+" + localized("remaincount", 2);
    // The matcher serves as a plain condition here, so the wait can try it repeatedly without
    // recording a failure.
    game.waitUntil([&] { return Matches(Contains(expected))(game.texts()); }, 10);
}

TEST_F(OfflineMenu, TheArrowsStartAtTheAvatarAndPassTheCharactersTapAreaBy)
{
    Game::profile().setString("Games_Nickname", "Player");
    enterMenu();
    // Once the stage with the character has risen into view.
    game.waitUntil([&] { return game.find("stage")->getNumberOfRunningActions() == 0; });
    // Twelve presses of the right arrow; the path lists where the focus went.
    const std::vector<std::string> path = game.focusPath(ax::EventKeyboard::KeyCode::KEY_RIGHT_ARROW, 12);
    EXPECT_EQ(path.front(), "avatar") << PrintToString(path);
    EXPECT_THAT(path, Not(Contains("roletap")));
}

TEST_F(OfflineMenu, TheExitItemAndTheCancelKeysLeadToTheLogInScene)
{
    using Key = ax::EventKeyboard::KeyCode;
    Game::profile().setString("Games_Nickname", "Player");
    // The empty entry stands for the exit item in the side menu, the others for a key pressed in
    // the menu itself.
    for (const std::optional<Key> key : {std::optional<Key>{}, std::optional{Key::KEY_ESCAPE},
                                         std::optional{Key::KEY_BACKSPACE}, std::optional{Key::KEY_DELETE}}) {
        enterMenu();
        game.waitUntilNoDialog();
        if (key) {
            game.press(*key);
        } else {
            game.click("setting");
            game.waitFor("menuPage");
            // The side menu needs time to slide in before its item can be clicked.
            game.advance(1);
            game.click("item1006");
        }
        EXPECT_THAT(game.awaitScene(SceneId::Welcome), NotNull()) << (key ? static_cast<int>(*key) : 0);
    }
}

TEST_F(OfflineMenu, AHeldKeyThatClosesTheLanguageListOrTheSideMenuStaysInTheMenu)
{
    using Key = ax::EventKeyboard::KeyCode;
    Game::profile().setString("Games_Nickname", "Player");
    BaseScene* menu = enterMenu();
    game.waitUntilNoDialog();
    // Held past the list's slide and linger, and past the side menu's slide.
    for (const auto& [item, seconds] : {std::pair{1007, 1.6f}, {0, 0.6f}}) {
        // A held key repeats. The first press closes what is open, and the repeats that follow
        // must not go on to close the menu scene as well.
        for (const Key key : {Key::KEY_ESCAPE, Key::KEY_DELETE}) {
            game.click("setting");
            game.waitFor("menuPage");
            game.advance(1);
            // Item 0 means that no list is opened, so the key meets the side menu alone.
            if (item) {
                game.click("item" + std::to_string(item));
                game.waitFor("spinnerList/ok");
                game.advance(1);
            }
            game.hold(key, seconds);
            game.advance(1);
            // Leaving would lead to the log-in scene, so the scene must be the one from the start
            // of the test.
            EXPECT_EQ(game.scene(), menu) << item << " " << static_cast<int>(key);
            EXPECT_THAT(game.find("spinnerList"), IsNull());
            // One hold closes both: the side menu behind the language list is gone too.
            EXPECT_THAT(game.find("menuPage"), IsNull());
            game.advance(1);
        }
    }
}

TEST_F(OfflineMenu, AButtonOrKeyHeldWhileTheWindowLosesTheFocusDoesNothingAndThePressesAfterItAct)
{
    using Key = ax::EventKeyboard::KeyCode;
    Game::profile().setString("Games_Nickname", "Player");
    // The player turns to another window with the button still down on the record, or with Escape held, which is let
    // go over the other window or only once the focus is back, after the desktop's repeats.
    enum class Held { Button, KeyLetGoAway, KeyLetGoBack };
    // Each round enters a new menu, so a press left over from one case cannot affect the next.
    for (const Held held : {Held::Button, Held::KeyLetGoAway, Held::KeyLetGoBack}) {
        const int row = static_cast<int>(held);
        BaseScene* menu = enterMenu();
        game.waitUntilNoDialog();
        if (held == Held::Button)
            game.touchDown(game.waitFor("achievement"));
        else
            game.keyDown(Key::KEY_ESCAPE);
        game.advance(0.2f);
        // The flag is true only in the case where the key is still down when the focus returns;
        // its release follows further down.
        game.loseFocus(held == Held::KeyLetGoBack);
        game.advance(1);
        game.regainFocus();
        game.advance(1);
        if (held == Held::KeyLetGoBack)
            game.keyUp(Key::KEY_ESCAPE);
        game.advance(1);
        EXPECT_EQ(game.scene(), menu) << row;
        // A change of scene that has begun but not finished would escape the comparison above.
        EXPECT_FALSE(game.director().isSwitchingScenes()) << row;
        EXPECT_THAT(game.dialog(), IsNull()) << row;
    }

    // Dropping the interrupted press must not block input for good: the same button and the same
    // key now do their work.
    game.click("achievement");
    EXPECT_THAT(game.waitForDialog<DialogMemberSingle>(), NotNull());
    game.click("back");
    game.waitUntilNoDialog();
    game.press(Key::KEY_ESCAPE);
    EXPECT_THAT(game.awaitScene(SceneId::Welcome), NotNull());
}

TEST_F(OfflineMenu, HandsLeftEarlyCostNothingMoreAndTheMenuTheTableAndTheProfileShowOneBalance)
{
    Game::profile().setString("Games_Nickname", "Tester");
    enterMenu();
    game.advance(2);
    // Escape at the table asks first, and ok in that dialog leads back to the menu.
    const auto leave = [&] {
        game.hold(Journey::Key::KEY_ESCAPE, 0.15f);
        game.waitForDialog<DialogMessage>();
        game.click("ok");
        game.awaitScene(SceneId::SelectSingle);
    };

    game.click("startgame");
    game.awaitScene(SceneId::GameOffline);
    TableDriver player(game);
    player.fixSeed(5);
    // The rules settle a win before the table shows it: the player leaves while it is shown.
    game.waitUntil([&] {
        // The condition also plays: at each check it settles a waiting decision, except the
        // result, which must stay open.
        const WACTION pending = player.table().getPendingAction();
        if (pending != WACTION::None && pending != WACTION::Result)
            player.decide();
        // The profile changes at the moment the win is settled, which ends the wait while the
        // table is still showing the win.
        return Game::profile().getInt64("Games_Point") != 10000;
    });
    const int64_t settled = Game::profile().getInt64("Games_Point");
    const std::string balance = formatThousands(settled);
    leave();

    // The menu counts up to the balance; a start while it counts fades out on the balance, not on the count.
    game.waitUntilGone("entryBlock");
    // The reference keeps the label alive while the scene that owns it fades out.
    const ax::RefPtr<ax::Node> shown(game.find("point"));
    // The test makes sense only while the number is still running; had it arrived already, the
    // next check would prove nothing.
    ASSERT_NE(points(), balance);
    game.click("startgame");
    // Two frames are too short for the count to finish by itself, so the full balance must have
    // been set by the start.
    game.step(2);
    EXPECT_EQ(game.texts(shown.get()), std::vector{balance});

    // The next table starts from it, and leaving it at its first decision costs nothing.
    game.awaitScene(SceneId::GameOffline);
    TableDriver next(game);
    next.waitForDecision();
    // The table takes its points from the saved balance, not from the number that the menu was
    // counting.
    EXPECT_EQ(next.table().seats.info.getPoints(1), static_cast<uint64_t>(settled));
    EXPECT_THAT(game.texts(game.find("panelself")), Contains(balance));
    leave();
    game.advance(2);
    EXPECT_EQ(points(), balance);
    // No hand has been settled at the second table, so leaving it must not charge anything.
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), settled);

    game.click("achievement");
    game.waitForDialog<DialogMemberSingle>();
    game.advance(0.5f);
    // The record dialog is the third place that shows the balance, after the menu and the table.
    EXPECT_THAT(game.texts(game.find("page2")), Contains(balance));
}
