/*
 * Checks what a scene does with messages, touches, keys, toasts, notices and dialogs, above all in
 * which order and when. Toasts and notices wait in queues that are worked off one by one and can
 * pass on to the next scene. Many checks depend on exact times, so the tests advance the game by
 * fractions of a second and look just before and just after a change.
 */
#include "dialogs/DialogMessage.h"
#include "foundation/core/CryptTimer.h"
#include "foundation/core/Function.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "support/game/Game.h"
#include "widgets/KeyBlock.h"
#include "widgets/Sprites.h"

#include <algorithm>

using namespace testing;

namespace {

// Records what gets through to a scene, so a test can tell what was held back or taken on the way.
class ListeningScene : public BaseScene
{
public:
    ListeningScene() : BaseScene(SceneId::GameOffline) {}

    std::vector<int> messages;
    std::vector<TouchPhase> touches;
    int menuKeys = 0;
    std::vector<std::pair<KeyAction, KeyCode>> keys;

private:
    // Recorded before the base class acts, so a key that goes on to a dialog from there is listed
    // as well.
    bool onKeyboard(KeyAction action, KeyCode key) override
    {
        keys.emplace_back(action, key);
        return BaseScene::onKeyboard(action, key);
    }
    bool onEventMessage(const EventMessage& message) override
    {
        // Messages that the base class handles itself are left out of the record.
        if (!BaseScene::onEventMessage(message))
            messages.push_back(message.a);
        return true;
    }
    bool onTouch(TouchPhase phase, const ax::Vec2&) override
    {
        touches.push_back(phase);
        return true;
    }
    void onMenuKey() override { ++menuKeys; }
};

} // namespace

TEST(BaseScene, HoldsMessagesWhileFadingInAndTouchesALittleLonger)
{
    Game game;
    auto* scene = ax::createObject<ListeningScene>();
    BaseScene::switchScene(game.scene(), scene);
    // Posted while the scene still fades in. It must be kept and delivered later, not lost, which
    // is why 1 comes before 2 below.
    scene->postEventMessage({EventCode{8005}, 1});
    game.advance(0.9f);
    EXPECT_THAT(scene->messages, IsEmpty());

    game.waitUntil([&] { return scene->isActive(); });
    EventMessage fromTable{EventCode{8005}, 2};
    // A message can also arrive as a custom event under the scene's name, carrying a pointer to
    // it. The message is a local variable, so it has to be used before the dispatch returns.
    scene->getEventDispatcher()->dispatchCustomEvent("scene_64", &fromTable);
    EXPECT_THAT(scene->messages, ElementsAre(1, 2));

    // This click comes when the scene is active but not yet open to touches, and leaves no trace.
    // The three phases expected below all belong to the drag 0.4 seconds later.
    game.click({5, 5});
    game.advance(0.4f);
    game.drag({5, 5}, {9, 9}, 0);
    EXPECT_THAT(scene->touches, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
    game.press(KeyCode::KEY_MENU);
    EXPECT_EQ(scene->menuKeys, 1);
}

TEST(BaseScene, TheFrontmostOfTheTopDialogAndWhatIsOpenTakesAKeyAndItsRelease)
{
    Game game;
    auto* scene = game.enter(ax::createObject<ListeningScene>());
    std::vector<std::string> heard;
    const auto addBlock = [&](const std::string& name, int z) {
        scene->addChild(KeyBlock::create([&heard, name](KeyCode) {
                            heard.push_back(name);
                            return true;
                        }),
                        z);
    };
    const auto openDialog = [&] {
        auto* dialog = DialogMessage::createDialog(scene, DialogMessage::kOk | DialogMessage::kCancel, "", "Sure?");
        dialog->onResult = [&heard](DialogMessage*, DialogResult result) {
            heard.push_back(result == DialogResult::Cancel ? "cancel" : "ok");
        };
        game.open(dialog);
    };
    addBlock("under", BaseScene::kDialogZ - 1);
    openDialog();
    // Escape passes the scene's own handler on its way to the dialog, which lies in front of
    // "under". By the next key the dialog is gone, and "under" takes Enter before the scene hears
    // of it. Then "over" lies in front of the second dialog and takes Enter from it.
    game.hold(KeyCode::KEY_ESCAPE, 0.5f);
    game.hold(KeyCode::KEY_ENTER, 0.5f);
    openDialog();
    addBlock("over", BaseScene::kDialogZ + 1);
    game.hold(KeyCode::KEY_ENTER, 0.5f);
    EXPECT_THAT(heard, ElementsAre("cancel", "under", "over"));
    EXPECT_THAT(scene->keys, ElementsAre(std::pair(KeyAction::Pressed, KeyCode::KEY_ESCAPE)))
        << "a release whose press something took is used up";
}

TEST(BaseScene, ADialogTakesNoKeyUntilItIsIn)
{
    Game game;
    auto* scene = game.enter(ax::createObject<ListeningScene>());
    std::vector<std::string> heard;
    auto* dialog = DialogMessage::createDialog(scene, DialogMessage::kOk | DialogMessage::kCancel, "", "Sure?");
    dialog->onResult = [&heard](DialogMessage*, DialogResult) { heard.emplace_back("answered"); };
    // Shown without waiting for it to be in, since the keys have to fall into its fade.
    dialog->show();
    // The second Enter of the two that sent a form, while its question fades in.
    game.press(KeyCode::KEY_ENTER);
    game.press(KeyCode::KEY_ENTER);
    EXPECT_THAT(heard, IsEmpty());
    game.waitUntil([&] { return !dialog->isComingIn(); });
    // Answers the dialog once it is in. The single entry expected below shows that the earlier two
    // were dropped and not merely delayed.
    game.press(KeyCode::KEY_ESCAPE);
    EXPECT_THAT(heard, ElementsAre("answered"));
}

TEST(BaseScene, TheNextSceneShowsWhatWasQueuedNoticesFirst)
{
    Game game;
    game.scene()->showToast("Saved", 2, ToastType::Success, true);
    BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::Lobby));
    // The switch has already been asked for, so this notice is meant for the scene to come, like
    // the toast queued before it.
    game.scene()->showNotice(NoticeType::Text, "Notice", "The connection was lost.");
    game.step();
    game.waitUntil([&] { return game.scene() != nullptr; });
    // The notice appears between 0.35 and 0.45 seconds after the new scene is there.
    game.advance(0.35f);
    EXPECT_FALSE(game.scene()->hasDialog());
    game.advance(0.1f);
    ASSERT_TRUE(game.dialog<DialogMessage>());

    // Five seconds are more than the toast's own two, so it would have come and gone by now if it
    // did not wait for the notice.
    game.advance(5);
    EXPECT_EQ(game.text("title"), "Notice");
    EXPECT_EQ(game.text("text"), "The connection was lost.");
    EXPECT_EQ(game.toast(), "");
    // This key must not answer the notice; Enter does, and then the toast follows.
    game.press(KeyCode::KEY_RIGHT_ARROW);
    game.screenshot("notice");
    game.press(KeyCode::KEY_ENTER);
    EXPECT_EQ(game.takeToast(), "Saved");
}

TEST(BaseScene, ToastsFollowOneAnotherAndEmptyTextsAreDropped)
{
    Game game;
    game.scene()->showNotice(NoticeType::Text, "No text", "", true);
    // The empty text in the middle must not use up a turn or leave a blank toast between the
    // others.
    for (const char* text : {"One", "", "Two"})
        game.scene()->showToast(text, 1);
    EXPECT_EQ(game.takeToast(), "One");
    EXPECT_EQ(game.takeToast(), "Two");
    EXPECT_FALSE(game.find("__toast"));
    EXPECT_FALSE(game.scene()->hasDialog());
}

TEST(BaseScene, ANoticeOfAnUnknownKindUsesUpItsTurnAndOneOfKindSixHoldsTheQueuesUntilTheNextScene)
{
    Game game;
    // Nothing is shown for this kind, yet it takes its turn. With nothing on screen whose end
    // could move the queue on, the toast behind it waits until the next call, which brings it out
    // ahead of its own.
    game.scene()->showNotice(NoticeType{77}, "", "Nothing", true);
    game.scene()->showToast("After the unknown one", 1);
    game.advance(2);
    EXPECT_EQ(game.toast(), "") << "the next entry waits for the next call";
    EXPECT_FALSE(game.scene()->hasDialog());
    game.scene()->showToast("Next", 1);
    EXPECT_EQ(game.takeToast(), "After the unknown one");
    EXPECT_EQ(game.takeToast(), "Next");

    // This kind stops both queues for as long as the scene lasts, even for entries added later.
    // The switch frees them, and the notice again comes before the toast.
    game.scene()->showNotice(NoticeType{6}, "", "Nothing");
    game.scene()->showNotice(NoticeType::Text, "Held", "Until the next scene");
    game.scene()->showToast("Held too", 1);
    game.advance(3);
    EXPECT_FALSE(game.scene()->hasDialog());
    EXPECT_EQ(game.toast(), "");
    BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::Lobby));
    game.awaitScene(SceneId::Lobby);
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("title"), "Held");
    game.click("ok");
    EXPECT_EQ(game.takeToast(), "Held too");
}

TEST(BaseScene, AReplysToastFollowsTheToastOnScreenBeforeTheQueueAndWhatStillWaitsGoesToTheNextScene)
{
    Game game;
    game.scene()->showToast("Queued first", 1);
    game.waitFor("__toast");
    BaseScene::postToast("Reply", 1);
    game.scene()->showToast("Queued second", 1);
    EXPECT_EQ(game.takeToast(), "Queued first");
    EXPECT_EQ(game.takeToast(), "Reply");
    EXPECT_EQ(game.takeToast(), "Queued second");

    // A toast already on screen ends with its scene and is not shown again, whereas the reply
    // still waiting behind it goes on to the next scene.
    game.scene()->showToast("Cut short", 5);
    game.waitFor("__toast");
    BaseScene::postToast("Late reply", 1);
    BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::Lobby));
    game.awaitScene(SceneId::Lobby);
    EXPECT_EQ(game.takeToast(), "Late reply");
}

TEST(BaseScene, AReplyWaitsForTheNoticeOnScreenAndANoticeNotYetAnsweredGoesToTheNextScene)
{
    Game game;
    // A new notice may bear the same dialog type as the old one, so the title tells them apart.
    // The extra 0.35 seconds let it finish coming in, before which it would not take an answer.
    const auto awaitNotice = [&](std::string_view title) {
        game.waitUntil([&] { return game.dialog<DialogMessage>() && game.text("title") == title; });
        game.advance(0.35f);
    };
    game.scene()->showNotice(NoticeType::Text, "Notice", "Read me first");
    awaitNotice("Notice");
    // Posted before the reply's notice but shown after it: waiting notices go first, and a toast
    // does not appear while one is open.
    BaseScene::postToast("Reply toast", 1);
    BaseScene::postNotice({.title = "Reply", .text = "Saved"});
    game.advance(2);
    EXPECT_EQ(game.toast(), "");
    EXPECT_EQ(game.text("title"), "Notice");
    game.click("ok");
    awaitNotice("Reply");
    EXPECT_EQ(game.toast(), "");
    game.click("ok");
    EXPECT_EQ(game.takeToast(), "Reply toast");

    // The scene ends under a notice, with a reply's notice waiting for it: the next scene shows both, in that order.
    game.scene()->showNotice(NoticeType::Text, "Unread", "Still to be read");
    awaitNotice("Unread");
    BaseScene::postNotice({.title = "Reply", .text = "Waits its turn"});
    BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::Lobby));
    game.awaitScene(SceneId::Lobby);
    for (const std::string_view title : {"Unread", "Reply"}) {
        awaitNotice(title);
        game.click("ok");
    }
    game.waitUntilNoDialog();
}

TEST(BaseScene, ItsDialogsShareOneDimLayerThatGoesWithTheLast)
{
    Game game;
    addPlate(game.scene(), {0, 0, 1280, 720}, ax::Color4B::WHITE);
    // Counts the layers that are direct children of the scene; the checks on both dialogs make
    // sure that none hides inside them.
    const auto dimLayers = [&] {
        return std::ranges::count_if(game.scene()->getChildren(),
                                     [](const ax::Node* child) { return child->getTag() == BaseDialog::kDimLayerTag; });
    };
    auto* lower = game.open(DialogMessage::createDialog(game.scene(), DialogMessage::kOk, "Lower", "Under"));
    auto* upper = game.open(DialogMessage::createDialog(game.scene(), DialogMessage::kOk, "Upper", "Over"));
    EXPECT_EQ(dimLayers(), 1);
    EXPECT_FALSE(lower->getChildByTag(BaseDialog::kDimLayerTag));
    EXPECT_FALSE(upper->getChildByTag(BaseDialog::kDimLayerTag));
    // One layer turns 255 into 51. Two on top of each other would leave about 10.
    EXPECT_PRED2(looksLike, game.pixel({2, 718}), ax::Color4B(51, 51, 51, 255)) << "dimmed once";

    game.click("ok");
    game.waitUntil([&] { return game.dialog() == lower; });
    game.advance(0.3f);
    EXPECT_EQ(dimLayers(), 1);
    EXPECT_PRED2(looksLike, game.pixel({2, 718}), ax::Color4B(51, 51, 51, 255)) << "no lighter for the upper's close";
    game.click("ok");
    game.advance(0.05f);
    // Taken in the middle of the fade, hence a range between the dimmed 51 and the full 255
    // instead of an exact value.
    const ax::Color4B fading = game.pixel({2, 718});
    EXPECT_TRUE(fading.r > 60 && fading.r < 240) << "it fades with the last dialog: " << int(fading.r);
    game.waitUntilNoDialog();
    EXPECT_EQ(dimLayers(), 0);
    EXPECT_PRED2(looksLike, game.pixel({2, 718}), ax::Color4B::WHITE);
}

TEST(BaseScene, ALinkNoticeOpensTheBrowserOnlyWhenConfirmed)
{
    Game game;
    // Both notices are queued at once and come up in this order, so "cancel" meets the first
    // address and "ok" the second.
    for (const char* address : {"https://example.org/no", "https://example.org/yes"})
        game.scene()->showNotice(NoticeType::BrowserLink, "Link", address);
    for (const char* button : {"cancel", "ok"}) {
        game.waitForDialog();
        game.click(button);
    }
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre("https://example.org/yes"));
}

TEST(BaseScene, ReportsTheBackgroundAndTakesTheServersTimeOnReturning)
{
    Game game({.server = true});
    // The server's clock is set 5000 seconds behind. The offset is local time minus server time,
    // and a second that passes before the reply is read makes it 5001, so the check below asks for
    // at least 5000.
    const std::string time = standin::xmlElement("time", std::to_string(Function::nowSeconds() - 5000));
    game.server().answer("U07", standin::resultXml(time));
    game.application().applicationDidEnterBackground();
    game.awaitReplies();
    // The call on leaving gets the same answer with the time in it, but the offset must not change
    // until the game returns.
    EXPECT_EQ(serverTimeOffset, 0);
    game.application().applicationWillEnterForeground();
    game.awaitReplies();
    EXPECT_GE(serverTimeOffset, 5000);
    EXPECT_THAT(game.server().calls("U07"), SizeIs(2));
}
