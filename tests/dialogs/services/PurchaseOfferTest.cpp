// The character on offer: its icon on the online menu, the poster, the preview and the claim.

#include "scenes/PurchaseOffer.h"
#include "assets/SpineRole.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogPayment.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"
#include "widgets/CButton.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsNull;
using testing::NotNull;

// Time allowed for the poster or the preview to fade in or out. A shorter wait could find a poster
// that is still on its way out.
constexpr float kFade = 0.6f;

// Fixture for the offer's path from the menu icon to the poster and on to the claim. The offer's
// state is set at the server and taken over at login; request U35 carries the claim.
struct PurchaseOfferTest : testing::Test
{
    void enterMenu(int offerState)
    {
        // Must come before the login, which brings the offer's state into the game. Calling
        // enterMenu again therefore starts a new offer, even after a claim.
        game.standIn().members.update(standin::Members::kDemoId,
                                      [&](standin::Member& demo) { demo.purchaseOfferState = offerState; });
        game.logIn();
        game.enter(SceneSelectConnect::create());
        game.advance(2);
    }

    // Gives back null when no poster has come up, which the callers check where it matters.
    ax::Node* openPoster()
    {
        game.click("purchaseoffericon");
        game.advance(kFade);
        return game.find("PurchaseOffer");
    }

    // Waits for the answer first and then for the fade, because a granted claim closes the poster
    // while a refused one leaves it open.
    void claim()
    {
        game.click("claim");
        game.awaitReplies();
        game.advance(kFade);
    }

    /// Claims from the poster of a claimable offer, and holds the answer back once the claim is out.
    void claimAndHoldTheAnswer()
    {
        enterMenu(PurchaseOffer::Claimable);
        openPoster();
        // The hold has to be in place before the press, or the answer could arrive at once.
        game.server().holdBack("U35");
        game.click("claim");
        // The server notes a call when it arrives, so the claim is known to be out although its
        // answer is still held.
        game.awaitUntil([this] { return !game.server().calls("U35").empty(); });
    }

    Game game{{.server = true}};
};

TEST_F(PurchaseOfferTest, ThePosterClosesAndOpensAgainAndBuyingOpensThePaymentPage)
{
    enterMenu(PurchaseOffer::Offered);
    EXPECT_EQ(game.toast(), "") << "nothing to claim yet";
    ax::Node* icon = game.find("purchaseoffericon");
    ASSERT_THAT(icon, NotNull());
    EXPECT_EQ(icon->getPositionX(), 74);
    ASSERT_THAT(openPoster(), NotNull());
    EXPECT_FALSE(game.find<CButton>("claim")->isEnabled());
    game.screenshot("purchase-offer");
    // The button is disabled while the offer cannot be claimed, so this press must not send
    // anything.
    game.click("claim");
    game.advance(1);
    EXPECT_TRUE(game.server().calls("U35").empty());

    // A double click at the desktop's pace opens the page once.
    game.clickRepeatedly(game.find("line"), 2, 0.35f);
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre(game.server().server().url("/stickers/little-long")));
    EXPECT_THAT(game.find("PurchaseOffer"), NotNull()) << "the sticker page leaves the poster open";

    game.click("x");
    game.advance(kFade);
    EXPECT_THAT(game.find("PurchaseOffer"), IsNull());
    ASSERT_THAT(openPoster(), NotNull());
    game.click("go");
    ASSERT_THAT(game.waitForDialog<DialogPayment>(), NotNull()) << "the menu still hears a poster opened again";
    // Going on to the payment page takes the poster away, unlike the sticker page above.
    EXPECT_THAT(game.find("PurchaseOffer"), IsNull());
}

TEST_F(PurchaseOfferTest, ThePostersButtonsDoNothingOnceItFadesAway)
{
    enterMenu(PurchaseOffer::Claimable);
    openPoster();
    for (const char* pressed : {"go", "claim", "preview"}) {
        // Found before the poster is closed and held by a reference, so its place can still be
        // asked for during the fade.
        const ax::RefPtr<ax::Node> button = game.find(pressed);
        ASSERT_TRUE(button) << pressed;
        game.click("x");
        // Presses the spot where the button is while the poster fades, just after "x".
        game.click(game.centerOf(button.get()));
        game.advance(kFade);
        EXPECT_THAT(game.find("PurchaseOffer"), IsNull()) << pressed;
        EXPECT_THAT(game.dialog(), IsNull()) << pressed;
        // The poster is gone by now, so the next button needs a new one.
        openPoster();
    }
    // A claim sent by mistake would be on its way without any trace on the screen, so the replies
    // are awaited before the calls are counted.
    game.awaitReplies();
    EXPECT_TRUE(game.server().calls("U35").empty());
}

TEST_F(PurchaseOfferTest, AButtonHeldWhileTheClaimClosesThePosterDoesNothingWhenLetGo)
{
    claimAndHoldTheAnswer();
    // The touch goes down while the poster is open and comes up after the claim has closed it. An
    // ordinary press of this button would open the sticker page.
    game.touchDown(game.find("line"));
    game.server().holdBack("U35", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    game.touchUp();
    game.waitForDialog<DialogMessage>();
    EXPECT_THAT(game.desktop().openedUrls, testing::IsEmpty());
}

TEST_F(PurchaseOfferTest, ThePosterTakesEveryKeyAndAHeldEscapeClosesOnlyIt)
{
    using Key = ax::EventKeyboard::KeyCode;
    enterMenu(PurchaseOffer::Offered);
    // Kept to compare by pointer at the end: the same menu must still be the running scene.
    BaseScene* menu = game.scene();
    const ax::Node* poster = openPoster();
    ASSERT_THAT(poster, NotNull());
    // Round all its buttons, and Enter on none of the menu's behind it.
    for (int step = 0; step < 6; ++step) {
        // Moving on past the last button must come round to the first and not step out to the menu
        // behind.
        game.hold(Key::KEY_RIGHT_ARROW, 0.2f);
        EXPECT_TRUE(game.isFocusWithin(poster)) << step;
    }
    ax::Node* preview = game.find("preview");
    game.click(preview);
    game.advance(kFade);
    // The key stays down for a whole second, longer than the preview needs to go, yet the poster
    // behind it must not react to the same press.
    game.hold(Key::KEY_ESCAPE, 1);
    EXPECT_THAT(game.find("previewx"), IsNull()) << "the preview in front goes first";
    EXPECT_THAT(game.find("PurchaseOffer"), NotNull());

    // A new press closes the poster. Holding it on must not reach the menu, so the checks below
    // look for a change of scene, a server page, a dialog and a U06 request.
    game.hold(Key::KEY_ESCAPE, 1);
    game.advance(1);
    EXPECT_THAT(game.find("PurchaseOffer"), IsNull());
    EXPECT_EQ(game.scene(), menu);
    EXPECT_THAT(game.find("serverpage"), IsNull());
    EXPECT_THAT(game.dialog(), IsNull());
    game.awaitReplies();
    EXPECT_THAT(game.server().calls("U06"), testing::IsEmpty());
}

TEST_F(PurchaseOfferTest, AClaimUnlocksTheCharacterOnceAndRecordsItOnTheDevice)
{
    // The device already lists another character, so the claim has to append to the list: "12"
    // becomes "12,20".
    ProfileSqlite::getInstance()->setString("ExtractRole", "12");
    enterMenu(PurchaseOffer::Claimable);
    EXPECT_EQ(game.toast(), "Little Long is ready for you! Tap the little icon to claim.");
    openPoster();
    EXPECT_TRUE(game.find<CButton>("claim")->isEnabled());
    // The second press comes while the claim is on its way, however quickly the server would answer.
    game.server().holdBack("U35");
    game.click("claim");
    game.click("claim");
    game.awaitUntil([this] { return !game.server().calls("U35").empty(); });
    game.server().holdBack("U35", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    // Both presses came before the answer, so the second was dropped while the first was pending.
    EXPECT_EQ(game.server().calls("U35").size(), 1u);
    EXPECT_EQ(game.server().calls("U35")[0].text("role"), "20");
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), "Little Long has joined your characters!");
    EXPECT_EQ(MemberState::purchaseOfferState, PurchaseOffer::NoOffer);
    // The character is added in three places: the extra characters, the available ones and the
    // list on the device.
    EXPECT_THAT(MemberState::extraRoleIds, Contains(20));
    EXPECT_THAT(MemberState::availableRoleIds, Contains(20));
    EXPECT_EQ(ProfileSqlite::getInstance()->getString("ExtractRole"), "12,20");
    // Checked with the box still open: the icon goes with the claim and does not wait for the box
    // to be answered.
    EXPECT_THAT(game.scene()->getChildByName("purchaseoffericon", true), IsNull());
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();
    game.advance(kFade);
    EXPECT_THAT(game.find("PurchaseOffer"), IsNull());

    // The next entry shows no offer.
    game.enter(SceneSelectConnect::create());
    game.advance(2);
    EXPECT_THAT(game.find("purchaseoffericon"), IsNull());
}

TEST_F(PurchaseOfferTest, AClaimAnsweredWhileTheMenuGivesWayIsToldInTheNextScene)
{
    claimAndHoldTheAnswer();
    BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::None));
    // One step gets the change of scene under way before the answer is let out.
    game.step();
    game.server().holdBack("U35", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    // The test rests on this: had the change already ended, the answer would have reached a
    // settled scene.
    ASSERT_TRUE(game.director().isSwitchingScenes());
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), "Little Long has joined your characters!");
    // The unlocking itself must not be lost with the menu that sent the claim.
    EXPECT_THAT(MemberState::extraRoleIds, Contains(20));
}

TEST_F(PurchaseOfferTest, AClaimIsToldAtOnceInAMenuWhoseQueuesANoticeHolds)
{
    enterMenu(PurchaseOffer::Claimable);
    // A notice of a kind that shows nothing holds the menu's queues for the rest of its life, once it is taken.
    game.scene()->showNotice(NoticeType::Withheld, {}, "Held");
    // An empty queue shows that the menu has taken the notice, and from then on its queues are
    // held.
    game.waitUntil([] { return noticeQueue.empty(); });
    openPoster();
    claim();
    // The box comes although the queues are held, so the claim's message cannot be waiting in
    // them.
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), "Little Long has joined your characters!");
}

TEST_F(PurchaseOfferTest, TheDeviceKeepsEachUnlockedCharacterOnce)
{
    // The list before and after a claim of character 20. An empty list gains no leading comma, and
    // a list that has 20 already keeps both its length and its order.
    const std::pair<const char*, const char*> lists[] = {{"", "20"}, {"20", "20"}, {"3,20,7", "3,20,7"}};
    for (const auto& [before, after] : lists) {
        SCOPED_TRACE(before);
        ProfileSqlite::getInstance()->setString("ExtractRole", before);
        enterMenu(PurchaseOffer::Claimable);
        openPoster();
        claim();
        EXPECT_EQ(ProfileSqlite::getInstance()->getString("ExtractRole"), after);
        // Closes the box, so that the next turn enters the menu with no dialog left over.
        game.press(KeyCode::KEY_ENTER);
        game.waitUntilNoDialog();
    }
}

TEST_F(PurchaseOfferTest, ARefusedClaimChangesNothingAndMayBeTriedAgain)
{
    enterMenu(PurchaseOffer::Claimable);
    // Two kinds of failure in a row: first a server error, then a proper reply that refuses.
    game.server().misbehave("U35", {.status = 500});
    openPoster();
    claim();
    game.server().answer("U35", standin::refusalXml("Not yet"));
    claim();
    EXPECT_EQ(game.server().calls("U35").size(), 2u) << "after a failure the claim may be sent again";
    EXPECT_EQ(MemberState::purchaseOfferState, PurchaseOffer::Claimable);
    EXPECT_THAT(game.find("PurchaseOffer"), NotNull());
    // The pending mark has to be cleared after either failure, since a claim is not sent while
    // another is pending.
    EXPECT_FALSE(PurchaseOffer::getInstance().isClaimPending());
    EXPECT_THAT(game.dialog(), IsNull());
}

TEST_F(PurchaseOfferTest, PreviewTapsGoThroughTheMoodsAndHappyOnlyOnce)
{
    enterMenu(PurchaseOffer::Offered);
    openPoster();
    game.click("preview");
    game.advance(kFade);
    auto* role = game.find<SpineRole>("rolePreview");
    ASSERT_THAT(role, NotNull());
    std::vector<std::string> moods;
    for (int tap = 0; tap < 9; ++tap) {
        game.click(ax::Vec2{300, 400});
        // Read right after the tap and before the next step, so the tap itself must have changed
        // the mood.
        moods.push_back(role->getCurrent()->getAnimation().name);
        game.step();
    }
    // Happy comes first and is then left out. The other six go round from Cry to Pride, so the
    // eighth tap is back at Cry and the ninth at Angry.
    EXPECT_THAT(moods, ElementsAre("Happy", "Cry", "Angry", "Wait", "Surprise", "Nervous", "Pride", "Cry", "Angry"));
    game.screenshot("purchase-offer-preview");
    // Ten seconds without a tap outlast the last mood's animation, after which the resting one
    // must be playing.
    game.advance(10);
    EXPECT_EQ(role->getCurrent()->getAnimation().name, "Normal") << "each mood returns to rest";
    game.click("previewx");
    game.advance(kFade);
    EXPECT_THAT(game.find("rolePreview"), IsNull());
    // Closing the preview takes away the preview alone; the poster it was opened from stays.
    EXPECT_THAT(game.find("PurchaseOffer"), NotNull());
}

} // namespace
