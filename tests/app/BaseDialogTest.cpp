/*
 * Checks how dialogs behave on a scene: how they open and close, who gets input and messages, and
 * what happens to web requests made for them. The fixture's probe dialogs write what happens to
 * them into a shared log, and tests compare that log with the expected order. Replies come from a
 * simulated server that can be told what to answer or to hold an answer back.
 */
#include "app/ProbeDialog.h"
#include "app/WebReply.h"
#include "engine_ext/web/WebView.h"
#include "foundation/MemberState.h"
#include "foundation/core/Function.h"
#include "net/HttpData.h"
#include "platform/engine/base/Clock.h"
#include "support/game/Game.h"

using namespace testing;
using standin::resultXml;

namespace {

class Dialogs : public Test
{
protected:
    ProbeDialog* make(const char* name) { return ProbeDialog::createDialog(game.scene(), name, log); }
    // Leaves the log empty, so the next look at it shows just what came since.
    ProbeDialog::Log takeLog() { return std::exchange(log, {}); }

    void leaveScene()
    {
        BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::Lobby));
        game.awaitScene(SceneId::Lobby);
    }

    // Declared before the game and therefore destroyed after it: dialogs that close while the game
    // is torn down can still write here.
    ProbeDialog::Log log;
    Game game{{.server = true}};
};

} // namespace

TEST_F(Dialogs, ReportOnceByKeyOrButton)
{
    const std::pair<std::function<void()>, DialogResult> cases[] = {
        {[this] { game.press(KeyCode::KEY_ENTER); }, DialogResult::Confirm},
        {[this] { game.press(KeyCode::KEY_SPACE); }, DialogResult::Confirm},
        {[this] { game.press(KeyCode::KEY_ESCAPE); }, DialogResult::Cancel},
        {[this] { game.press(KeyCode::KEY_DELETE); }, DialogResult::Cancel},
        // The second click lands where the button was, on the fading dialog.
        {[this] { game.click(game.centerOf(game.waitFor("ok"))); }, DialogResult::Confirm},
    };
    for (const auto& [answer, expected] : cases) {
        std::vector<DialogResult> results;
        game.open(make("a"))->onResult = [&](ProbeDialog*, DialogResult result) { results.push_back(result); };
        // Answered twice on purpose. The second answer meets a dialog that is already closing and
        // must not be reported.
        answer();
        answer();
        game.waitUntilNoDialog();
        EXPECT_THAT(results, ElementsAre(expected));
    }
}

TEST_F(Dialogs, DimTheSceneAndKeepTouchesFromIt)
{
    int clicks = 0;
    addPlate(game.scene(), {0, 0, 1280, 720}, ax::Color4B::WHITE);
    addButton(game.scene(), {.position = {20, 20}, .size = {40, 40}, .name = "behind"}, [&] { ++clicks; });
    // The reference keeps the dialog valid through both calls of hide. It is open already when
    // show is called again, and the log must still hold a single "a shown".
    const ax::RefPtr<ProbeDialog> dialog = game.open(make("a"));
    dialog->show();
    // The click aims at the button's centre but ends at the dialog, which logs it as "a touched".
    game.click(game.centerOf(game.find("behind")));
    EXPECT_EQ(clicks, 0);
    // White dimmed to a fifth: 255 * 0.2 = 51.
    EXPECT_PRED2(looksLike, game.pixel({2, 718}), ax::Color4B(51, 51, 51, 255));

    dialog->hide();
    dialog->hide();
    game.waitUntilNoDialog();
    game.click("behind");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(log, ElementsAre("a shown", "a touched", "a closed"));
}

TEST_F(Dialogs, TheirPagesVanishAtOnceWhileTheRestFadesOut)
{
    // A page is a picture of another program's, which does not fade with the dialog.
    ProbeDialog* dialog = game.open(make("a"));
    // One page lies inside another node and one directly on the dialog, so hiding has to search
    // the whole tree below it. The holder itself is no page and stays visible for the fade.
    auto* holder = ax::Node::create();
    auto* nested = ax::ui::WebView::create();
    auto* direct = ax::ui::WebView::create();
    holder->addChild(nested);
    dialog->addChild(holder);
    dialog->addChild(direct);
    game.step();

    dialog->hide();
    EXPECT_FALSE(nested->isVisible());
    EXPECT_FALSE(direct->isVisible());
    EXPECT_TRUE(holder->isVisible());
    EXPECT_TRUE(dialog->isRunning());
    game.waitUntilNoDialog();
}

TEST_F(Dialogs, OneThatCannotBeBuiltGoesAwayUnshown)
{
    ProbeDialog* dialog = make("a");
    // Such a dialog must still report its closing, though it never reports being shown, and the
    // scene must not count it as open.
    dialog->canBeShown = false;
    game.open(dialog);
    EXPECT_FALSE(game.scene()->hasDialog());
    EXPECT_THAT(log, ElementsAre("a closed"));
}

TEST_F(Dialogs, InputGoesToTheTopAndMessagesFromTheBottom)
{
    ProbeDialog* bottom = game.open(make("a"));
    ProbeDialog* top = game.open(make("b"));
    takeLog();
    game.click({5, 5});
    game.wheel({5, 5}, 1);
    // The first message is taken by nobody and climbs from a to b. For the second, a takes
    // messages and b no longer sees it.
    game.scene()->postEventMessage({EventCode{8005}});
    bottom->takesMessages = true;
    game.scene()->postEventMessage({EventCode{8005}});
    EXPECT_THAT(takeLog(), ElementsAre("b touched", "b wheel", "a message", "b message", "a message"));

    // Closing the lower dialog must leave the upper one in place as the one on top.
    bottom->hide(nullptr);
    game.step(2);
    EXPECT_THAT(takeLog(), ElementsAre("a closed"));
    EXPECT_EQ(game.dialog(), top);
}

TEST_F(Dialogs, HooksMayOpenAndRemoveDialogs)
{
    ProbeDialog* bottom = game.open(make("a"));
    game.open(make("b"));
    // The hook changes the scene's dialogs while the scene is still going through them: it removes
    // the one being told and opens three more. Dialog b must still get its turn, and the new ones
    // must not be told in the same round.
    bottom->whenPaused = [&] {
        game.scene()->removeDialog(bottom);
        for (const char* name : {"c", "d", "e"})
            make(name)->show();
    };
    takeLog();
    game.application().applicationDidEnterBackground();
    EXPECT_THAT(takeLog(), ElementsAre("a paused", "a closed", "b paused"));
    game.application().applicationWillEnterForeground();
}

TEST_F(Dialogs, AReplyAfterTheSceneIsGoneIsStoredAndDisturbsNothing)
{
    // Holding the reply back makes sure that the scene is gone before the handler runs.
    game.server().holdBack("U14");
    ProbeDialog* dialog = game.open(make("a"));
    game.open(make("b"));
    bool replied = false;
    // The handler still holds the dialog but finds no scene behind it. Each call that follows has
    // to cope with that null scene: hiding, creating another dialog and switching scenes must come
    // to nothing, while the toast goes to the running scene.
    requestCached(dialog, "news", HttpData::getNews, [&](const WebReply& reply) {
        replied = reply.succeeded();
        EXPECT_EQ(dialog->getScene(), nullptr);
        dialog->showToast("Late", 2);
        dialog->hide();
        ProbeDialog::createDialog(dialog->getScene(), "late", log)->show();
        BaseScene::switchScene(dialog->getScene(), BaseScene::create(SceneId::None));
    });
    takeLog();
    leaveScene();
    // Dialog a is missing here because its request is still open and the handler is yet to use it.
    EXPECT_THAT(takeLog(), ElementsAre("b closed"));

    // Releasing is repeated in each round, so a request that reaches the server late is let go
    // too.
    game.awaitUntil([&] {
        game.server().server().releaseDelayed();
        return replied;
    });
    EXPECT_FALSE(game.director().isSwitchingScenes());
    EXPECT_FALSE(game.scene()->hasDialog());
    EXPECT_EQ(game.takeToast(), "Late") << "what the reply says reaches the scene that runs";
    EXPECT_FALSE(Function::getCacheFile("news", Function::kAnyAge).empty());
}

TEST_F(Dialogs, AGoodReplyIsUsedAgainUntilItHasRestedTenMinutes)
{
    // Returns the number of calls so far, not the new ones: the same number twice means that the
    // second reply came from the cache.
    const auto callsAfter = [this](int seconds) {
        ax::Clock::advance(std::chrono::seconds(seconds));
        int replies = 0;
        requestCached(game.scene(), "news", HttpData::getNews, [&](const WebReply&) { ++replies; });
        game.awaitReplies();
        EXPECT_EQ(replies, 1);
        return game.server().calls("U14").size();
    };
    game.server().answer("U14", resultXml({}, -1));
    // The failed reply is not kept, so the next request calls again. The good one then serves two
    // requests 500 seconds apart each; as that makes 1000 in all, each use must start the ten
    // minutes anew. After 602 seconds of rest the server is asked again.
    EXPECT_EQ(callsAfter(0), 1);
    game.server().answer("U14", resultXml());
    EXPECT_EQ(callsAfter(0), 2);
    EXPECT_EQ(callsAfter(500), 2);
    EXPECT_EQ(callsAfter(500), 2);
    EXPECT_EQ(callsAfter(602), 3);
    // A cached text that cannot be read as a reply counts as none and leads to a fresh call.
    Function::putCacheFile("news", "damaged");
    EXPECT_EQ(callsAfter(0), 4);
}

TEST_F(Dialogs, ALostSessionLeadsToTheLoginScene)
{
    // With the session intact this does nothing and says so.
    EXPECT_FALSE(leaveIfSessionLost());
    game.server().answer("U30", resultXml({}, XmlBase::kSessionLost));
    HttpData::getPoint(
        replyTo(game.open(make("a")), [](const WebReply&) { ADD_FAILURE() << "the handler is passed"; }));
    game.awaitScene(SceneId::Welcome);
    // The flag has to be down again on arrival, or the next check would lead away once more.
    EXPECT_FALSE(MemberState::sessionLost);
}
