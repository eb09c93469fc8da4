// Damaged copies of the web API's replies, as the stand-in sends them: read as replies and as the start-up broadcast,
// and answered to the dialogs that ask for them when they open. A damaged reply is read as one that failed, or gives
// what it holds; nothing crashes, and the player can close every dialog.

#include "app/App.h"
#include "app/WebReply.h"
#include "dialogs/DialogExchange.h"
#include "dialogs/DialogLeaderBoard.h"
#include "dialogs/DialogNews.h"
#include "dialogs/DialogPlayerInfo.h"
#include "foundation/MemberState.h"
#include "foundation/core/Function.h"
#include "member/DialogMemberConnect.h"
#include "member/DialogReferrer.h"
#include "net/HttpData.h"
#include "soak/fuzz/Mutator.h"
#include "support/game/Game.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kSeparators = "<>\"= /";

/// A dialog that asks for its contents when it opens, and the setting of the call that it makes.
struct Asker
{
    const char* key;
    std::function<int(HttpData::Callback)> call;
    std::function<BaseDialog*(BaseScene*)> open;
};

const std::vector<Asker>& askers()
{
    static const std::vector<Asker> list = {
        {"U14", HttpData::getNews, [](BaseScene* scene) { return DialogNews::createDialog(scene); }},
        {"U26", [](HttpData::Callback done) { return HttpData::getLeaderboard(1, 0, std::move(done)); },
         [](BaseScene* scene) { return DialogLeaderBoard::createDialog(scene, PlayerPool::Online); }},
        {"U24", [](HttpData::Callback done) { return HttpData::getPlayerInfo(1, "2003", std::move(done)); },
         [](BaseScene* scene) { return DialogPlayerInfo::createDialog(scene, "2003", PlayerPool::Online); }},
        {"U10", [](HttpData::Callback done) { return HttpData::exchangeCoin(0, 0, std::move(done)); },
         [](BaseScene* scene) { return DialogExchange::createDialog(scene); }},
        {"U31", [](HttpData::Callback done) { return HttpData::referrer(1, {}, std::move(done)); },
         [](BaseScene* scene) { return DialogReferrer::createDialog(scene); }},
        {"U25", HttpData::getMemberInfo,
         [](BaseScene* scene) { return DialogMemberConnect::createDialog(scene, DialogMemberConnect::Page::Info); }},
    };
    return list;
}

class WebReplyFuzz : public testing::Test
{
protected:
    WebReplyFuzz() { game.logIn(); }

    /// What the stand-in answers to the call.
    std::string replyTo(const std::function<int(HttpData::Callback)>& call)
    {
        std::string body;
        call([&](bool answered, std::string_view reply) { body = answered ? std::string(reply) : std::string(); });
        game.awaitReplies();
        return body;
    }

    /// Closes the dialogs, and the notices that they left, as the player would; a lost log-in ends at the log-in
    /// scene, from which a new empty scene starts again.
    void closeEverything()
    {
        for (int closed = 0; BaseDialog* dialog = game.dialog(); ++closed) {
            ASSERT_LT(closed, 20) << "dialogs that do not close";
            dialog->hide();
            game.advance(0.4f);
        }
        game.waitUntil([this] { return !game.director().isSwitchingScenes(); });
        if (BaseScene::currentSceneId == SceneId::None)
            return;
        MemberState::sessionLost = false;
        game.enter(BaseScene::create(SceneId::None));
        game.logIn();
    }

    Game game{{.server = true}};
};

} // namespace

TEST_F(WebReplyFuzz, DamagedRepliesReadAsFailuresOrAsWhatTheyHold)
{
    std::vector<std::string> replies{replyTo(HttpData::getBroadcast)};
    for (const Asker& asker : askers())
        replies.push_back(replyTo(asker.call));
    for (const std::string& reply : replies)
        ASSERT_TRUE(WebReply(true, reply).succeeded()) << reply;

    Mutator mutator(10, kSeparators);
    for (int count = mutationCount(); count > 0; --count) {
        const std::string body = mutator.mutateOneOf(replies);
        const WebReply reply(true, body);
        if (reply.succeeded()) {
            ASSERT_NE(reply.root(), nullptr);
        }
        // As the start-up broadcast: a good one is applied and kept, a bad one gives way to the one kept before.
        App::readBroadcast(true, body);
    }
}

TEST_F(WebReplyFuzz, DialogsTakeDamagedRepliesAndStillClose)
{
    std::vector<std::string> replies;
    for (const Asker& asker : askers())
        replies.push_back(replyTo(asker.call));

    Mutator mutator(11, kSeparators);
    for (int count = mutationCount(); count > 0; --count) {
        const size_t which = mutator.below(askers().size());
        const std::string body = mutator.mutate(replies[which]);
        game.server().answer(askers()[which].key, body);
        Function::clearCache(Function::kAnyAge);
        game.open(askers()[which].open(game.scene()));
        ASSERT_NO_THROW(game.awaitReplies()) << testing::PrintToString(body);
        game.advance(0.5f);
        closeEverything();
        if (HasFatalFailure())
            FAIL() << "after " << testing::PrintToString(body);
        game.takeMisses();
    }
}
