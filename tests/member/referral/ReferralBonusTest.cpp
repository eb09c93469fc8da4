// The referral bonus of the two menus: when they ask how many bonuses wait, the button that waits with them, and what
// a granted or a refused claim leaves behind.

#include "scenes/ReferralBonus.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Text.h"
#include "member/DialogReferrerClaim.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "support/game/Game.h"
#include "support/journey/Boxes.h"

using namespace testing;
using standin::ApiCall;

namespace {

class ReferralBonusMenus : public Test
{
protected:
    ReferralBonusMenus()
    {
        App::referrer = true;
        App::myReferrerId = standin::ReferralRecord().code;
        Game::profile().setString("Games_Nickname", "Mei");
    }

    void enterOnline()
    {
        game.logIn();
        game.enter(SceneSelectConnect::create());
        game.awaitReplies();
        game.advance(2);
    }

    void enterOffline()
    {
        game.enter(SceneSelectSingle::create());
        game.awaitReplies();
        game.advance(2);
    }

    void claim(int friends)
    {
        game.click("referrer");
        game.waitForDialog<DialogReferrerClaim>();
        for (int step = 0; step < friends; ++step)
            game.click("plus");
        game.click("ok");
        game.awaitReplies();
        game.waitUntilNoDialog();
        game.advance(1.5f);
    }

    std::vector<std::string> requestTypes()
    {
        std::vector<std::string> types;
        for (const ApiCall& call : game.server().calls("U31"))
            types.push_back(call.text("type") + ":" + call.text("rid"));
        return types;
    }

    /// Opens the menu's profile while the count is on its way, and lets the count come; gives the menu's referral
    /// button, which it has then.
    ax::RefPtr<ax::Node> countUnderTheProfile(ax::Scene* menu)
    {
        game.server().holdBack("U31");
        game.enter(menu);
        game.awaitUntil([this] { return !requestTypes().empty(); });
        game.advance(1);
        game.click("namebutton");
        game.waitFor("panel");
        game.advance(0.5f);
        game.server().holdBack("U31", false);
        game.server().server().releaseDelayed();
        game.awaitReplies();
        game.advance(0.5f);
        return game.scene()->getChildByName("referrer");
    }

    Game game{{.server = true}};
};

constexpr ax::Rect kBesideProfile{0, 0, 474, 624};

} // namespace

TEST_F(ReferralBonusMenus, OnlineClaimingTwoOfThreeLeavesTheButtonAndRollsThePoints)
{
    enterOnline();
    game.screenshot("online-menu-referral-bonus");
    ASSERT_THAT(game.find("referrer"), NotNull());
    claim(2);
    EXPECT_THAT(requestTypes(), ElementsAre("3:ZM2046", "5:2"));
    EXPECT_THAT(game.find("referrer"), NotNull());
    EXPECT_EQ(ReferralBonus::waiting, 1);
    const int64_t points = game.standIn().members.find(standin::Members::kDemoId)->points;
    EXPECT_EQ(game.text("point"), formatUnsignedWithCommas(points));

    // What is known to wait needs no question on the next entry.
    game.enter(SceneSelectConnect::create());
    game.awaitReplies();
    EXPECT_THAT(game.find("referrer"), NotNull());
    EXPECT_THAT(requestTypes(), SizeIs(2));
}

TEST_F(ReferralBonusMenus, ARefusedClaimKeepsTheCountTheCodeAndTheButton)
{
    enterOnline();
    game.standIn().referrals.update([](standin::ReferralRecord& record) { record.waiting = 1; });
    claim(2);
    EXPECT_THAT(game.find("__toast/toast2"), NotNull());
    EXPECT_EQ(game.toast(), "There is nothing to claim.");
    EXPECT_EQ(ReferralBonus::waiting, 3);
    EXPECT_EQ(App::myReferrerId, "ZM2046");
    EXPECT_THAT(game.find("referrer"), NotNull());
}

TEST_F(ReferralBonusMenus, OfflineTheClaimHasTheOfflineRateAndTakingAllForgetsTheCode)
{
    enterOffline();
    game.screenshot("offline-menu-referral-bonus");
    game.click("referrer");
    game.waitForDialog<DialogReferrerClaim>();
    EXPECT_THAT(game.texts(game.dialog()), Contains(localized("referrer_rate", 50)));
    EXPECT_THAT(game.texts(game.dialog()), Contains(localized("referrer_info", 3)));
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_EQ(ReferralBonus::waiting, 3);
    // The button rests for a second after a click.
    game.advance(1);

    claim(3);
    EXPECT_THAT(game.find("referrer"), IsNull());
    EXPECT_EQ(App::myReferrerId, "");
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), 10150);
    EXPECT_EQ(game.text("point"), "10,150");

    enterOffline();
    EXPECT_THAT(requestTypes(), ElementsAre("3:ZM2046", "5:3"));
}

TEST_F(ReferralBonusMenus, NothingIsAskedOrShownWithoutReferralsOrACodeAndNoneWaitingForgetsTheCode)
{
    App::referrer = false;
    enterOffline();
    App::referrer = true;
    App::myReferrerId.clear();
    enterOffline();
    EXPECT_THAT(requestTypes(), IsEmpty());

    App::myReferrerId = "ZM2046";
    Game::profile().setString("MyReferrerID", "ZM2046");
    game.standIn().referrals.update([](standin::ReferralRecord& record) { record.waiting = 0; });
    enterOnline();
    EXPECT_THAT(requestTypes(), ElementsAre("3:ZM2046"));
    EXPECT_EQ(App::myReferrerId, "");
    // Only until the next start.
    EXPECT_EQ(Game::profile().getString("MyReferrerID"), "ZM2046");
    EXPECT_THAT(game.find("referrer"), IsNull());
}

// A count that comes while the profile stands over the menu adds its button behind the profile, where it waits until
// the profile has closed.
TEST_F(ReferralBonusMenus, TheButtonOfACountThatComesUnderTheProfileShowsWhenItCloses)
{
    for (const bool online : {true, false}) {
        // As at the next start, which asks again.
        ReferralBonus::waiting = 0;
        if (online)
            game.logIn();
        const ax::RefPtr<ax::Node> button =
            countUnderTheProfile(online ? static_cast<ax::Scene*>(SceneSelectConnect::create())
                                        : static_cast<ax::Scene*>(SceneSelectSingle::create()));
        ASSERT_THAT(button, NotNull()) << online;
        EXPECT_THAT(partsShownIn(*game.scene(), kBesideProfile), IsEmpty()) << online;
        game.click("back");
        game.waitUntilNoDialog();
        EXPECT_EQ(game.find("referrer"), button) << online;
    }
}
