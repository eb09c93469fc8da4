// The online menu's ways into the member's profile, which borrows the menu's stage while it is open.

#include "assets/UploadRole.h"
#include "dialogs/DialogRating.h"
#include "foundation/MemberState.h"
#include "member/DialogCropImage.h"
#include "member/DialogMemberConnect.h"
#include "platform/engine/ui/TableView.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"
#include "support/journey/Boxes.h"
#include "widgets/pictures/CDownloadSprite.h"
#include "widgets/pictures/PictureFiles.h"

using namespace testing;

namespace {

class MenuMember : public Test
{
protected:
    explicit MenuMember(std::string_view account = standin::Members::kDemoAccount)
    {
        App::sayLines = {"Hello"};
        game.logIn(game.standIn().members.findByAccount(account).value().id);
        game.enter(SceneSelectConnect::create());
        game.advance(2);
        stage = game.scene()->getChildByName("stage");
        bubble = game.scene()->getChildByName("saydialog");
    }

    DialogMemberConnect* openWith(std::string_view button)
    {
        game.click(button);
        auto* dialog = game.waitForDialog<DialogMemberConnect>();
        game.awaitReplies();
        game.advance(0.4f);
        return dialog;
    }

    void close()
    {
        game.click("back");
        game.waitUntilNoDialog();
    }

    Game game{{.server = true}};
    ax::RefPtr<ax::Node> stage;
    ax::RefPtr<ax::Node> bubble;
};

/// A member whose menu shows every offer and prompt beside the player's card.
class MenuMemberWithEveryOffer : public MenuMember
{
protected:
    MenuMemberWithEveryOffer() : MenuMember(standin::Members::kShowcaseAccount)
    {
        // Its rating prompt comes first, and is put off.
        game.waitForDialog<DialogRating>();
        game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();
        // The offers that come with the menu's own replies, as the referral claim.
        game.awaitReplies();
        game.advance(1);
    }
};

} // namespace

TEST_F(MenuMember, EachButtonOpensItsPageAndTheStageComesBackWhole)
{
    ASSERT_THAT(stage, NotNull());
    ASSERT_THAT(bubble, NotNull());
    const ax::RefPtr<ax::Node> role = stage->getChildByName("role");
    ASSERT_THAT(role, NotNull());
    const auto swinging = [this] {
        return std::ranges::count_if(stage->getChildren(),
                                     [](const ax::Node* child) { return child->getNumberOfRunningActions() > 0; });
    };
    const auto lights = swinging();
    ASSERT_GT(lights, 0);
    game.screenshot("menu-member-card");

    for (const auto& [button, page] :
         {std::pair{"avatarbutton", "page3"}, {"namebutton", "page1"}, {"changerole", "page3"}}) {
        DialogMemberConnect* dialog = openWith(button);
        ASSERT_THAT(dialog, NotNull()) << button;
        EXPECT_THAT(game.find(page), NotNull()) << button;
        EXPECT_EQ(stage->getParent(), dialog) << button;
        EXPECT_FALSE(bubble->isVisible()) << button;
        if (std::string_view(button) == "namebutton")
            game.screenshot("menu-member-stage");
        close();

        EXPECT_EQ(stage->getParent(), game.scene()) << button;
        EXPECT_EQ(stage->getChildByName("role"), role) << button;
        EXPECT_EQ(swinging(), lights) << button;
        EXPECT_TRUE(bubble->isVisible()) << button;
    }
    EXPECT_THAT(game.server().calls("U25"), SizeIs(1));
}

// The profile shows the member's own picture, name and level: nothing of the menu, its offers beside the card
// included, stands cut beside its panel or under its title bar, and all of it is back once the profile has closed.
TEST_F(MenuMemberWithEveryOffer, NothingOfTheMenuShowsBesideTheProfile)
{
    const ax::Rect besidePanel{0, 0, 474, 624};
    const std::vector<std::string> menu = partsShownIn(*game.scene(), besidePanel);
    EXPECT_THAT(menu, IsSupersetOf({"level", "purchaseoffericon", "actionregister", "referrer"}));
    openWith("namebutton");
    game.screenshot("menu-member-profile");
    EXPECT_THAT(partsShownIn(*game.scene(), besidePanel), IsEmpty());
    close();
    EXPECT_THAT(partsShownIn(*game.scene(), besidePanel), UnorderedElementsAreArray(menu));
}

namespace {

/// Chooses a red picture in the open profile's role page and crops it, which sends it.
void uploadRedPicture(Game& game)
{
    game.folder().write("me.png", stillFile("red"));
    game.desktop().chosenFile = game.folder().path("me.png");
    ax::Node* upload = nullptr;
    for (ax::Node* row : game.find<ax::extension::TableView>("roletable")->getContainer()->getChildren()) {
        if (ax::Node* icon = row->getChildByTag(App::kUploadedRoleId))
            upload = icon;
    }
    game.click(upload);
    game.waitForDialog<DialogCropImage>();
    game.click("ok");
    game.awaitGone("cropDialog");
}

} // namespace

TEST_F(MenuMember, AnUploadedPictureTakesTheStageAndTheMenusAvatar)
{
    // So that the picture's entry is in the first rows.
    MemberState::availableRoleIds = {1, 2};
    openWith("changerole");
    uploadRedPicture(game);
    game.awaitReplies();
    EXPECT_THAT(dynamic_cast<UploadRole*>(stage->getChildByName("role")), NotNull());
    close();

    EXPECT_EQ(stage->getParent(), game.scene());
    EXPECT_THAT(dynamic_cast<UploadRole*>(stage->getChildByName("role")), NotNull());
    // The avatar's button lies over it, in its frame.
    ax::Node* avatar = game.find("avatarbutton")->getParent()->getChildByName("icon");
    ASSERT_THAT(dynamic_cast<CDownloadSprite*>(avatar), NotNull());
    game.awaitReplies();
    game.advance(0.5f);
    EXPECT_PRED2(looksLike, game.pixel(Game::centerOf(avatar)), ax::Color4B::RED);
    game.screenshot("menu-member-uploaded");
}

TEST_F(MenuMember, AnUploadAnsweredAfterTheProfileHasClosedStillChangesTheMenusCharacter)
{
    MemberState::availableRoleIds = {1, 2};
    openWith("changerole");
    game.server().holdBack("U11");
    uploadRedPicture(game);
    close();
    ASSERT_EQ(stage->getParent(), game.scene());

    game.server().holdBack("U11", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    EXPECT_EQ(MemberState::roleId, App::kUploadedRoleId);
    EXPECT_THAT(dynamic_cast<UploadRole*>(stage->getChildByName("role")), NotNull());
    ax::Node* avatar = game.find("avatarbutton")->getParent()->getChildByName("icon");
    EXPECT_THAT(dynamic_cast<CDownloadSprite*>(avatar), NotNull());
}
