// Choosing a game server and signing in there.

#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "net/WSNetwork.h"
#include "rules/MsgFields.h"
#include "scenes/PageServer.h"
#include "support/foundation/FreshInstall.h"
#include "support/game/Game.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

using namespace testing;

namespace {

// Starts each test with a signed-in member and the server page open over the online menu, its list
// already loaded. An answer that a test sets for the list therefore takes effect only when the
// page is opened again.
class ServerPage : public Test
{
protected:
    ServerPage()
    {
        game.logIn();
        menu = game.enter(BaseScene::create(SceneId::SelectConnect));
        openPage();
    }

    void openPage()
    {
        page = game.add(PageServer::create(menu));
        page->setPosition(640, 360);
        game.awaitReplies();
    }

    standin::GameServer& server() { return game.standIn().game; }

    std::vector<std::string> heard(MsgCode code)
    {
        std::vector<std::string> found;
        std::ranges::copy_if(server().heard(), std::back_inserter(found),
                             [code](const std::string& message) { return codeOf(message) == code; });
        return found;
    }

    // Waits for the loading sign to go before it looks, so an attempt that is just being wound up
    // is not taken for a running one.
    bool isIdle()
    {
        game.waitUntilGone("sceneLoading", 2);
        return !OnlineState::currentNetwork;
    }

    Game game{{.server = true}};
    BaseScene* menu = nullptr;
    // Holds a reference of its own, so the page can be taken off the scene and still be used until
    // openPage() replaces it.
    ax::RefPtr<PageServer> page;
};

TEST_F(ServerPage, SignsInAndLeavesTheConnectionToTheLobby)
{
    ASSERT_THAT(page->getServers(), SizeIs(1));
    game.screenshot("server-page");
    // The game server's count is the one that holds.
    game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& member) { member.points = 77777; });
    // As an earlier refusal for too few points left it; that no longer holds once a server takes the member.
    OnlineState::mustLeaveServer = true;
    game.click("server1");
    game.awaitScene(SceneId::Lobby);

    const std::vector<std::string> requests = heard(MsgCode::LoginRequest);
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(splitString(requests[0], "\x01")[2], "1234");
    EXPECT_EQ(MemberState::userId.toUInt(), standin::Members::kDemoId);
    EXPECT_EQ(MemberState::points.toUInt(), 77777u);
    EXPECT_NE(OnlineState::serverUserId.toUInt(), 0u);
    EXPECT_EQ(OnlineState::serverName, localized("server_1"));
    ASSERT_TRUE(OnlineState::currentNetwork);
    EXPECT_TRUE(OnlineState::currentNetwork->isOpen());
    EXPECT_FALSE(OnlineState::mustLeaveServer);
}

TEST_F(ServerPage, ShowsWhyTheServerRefuses)
{
    struct Case
    {
        uint32_t error;
        std::string serverText;
        std::string shown;
    };
    // The server's own text is not shown in any of these cases. The second one falls back to the
    // general message with the code in decimal: 0x2af8 is 11000.
    const Case cases[] = {
        {0x2af9, "ignored", localized("error_login_connectfailed")},
        {0x2af8, "x", localized("error_login_failed") + " [11000]"},
        {0x2b05, "", localized("error_login_noenoughtpoint")},
    };
    for (const Case& refusal : cases) {
        server().refuseLogins(refusal.error, refusal.serverText);
        game.click("server1");
        game.awaitUntil([&] { return game.dialog() != nullptr; });
        EXPECT_EQ(game.text("text"), refusal.shown);
        EXPECT_TRUE(isIdle());
        game.click("ok");
        game.waitUntilNoDialog();
    }
    // Left behind by the last case, the refusal for too few points.
    EXPECT_TRUE(OnlineState::mustLeaveServer);
}

TEST_F(ServerPage, GivesUpOnASilentServerAfterTwoProbesAtEachAttempt)
{
    App::keepAlive = 600;
    server().fallSilent();
    // The server's record runs on across both attempts, so two probes each make 2 and then 4.
    for (const size_t probes : {2u, 4u}) {
        game.click("server1");
        game.awaitUntil([&] { return !game.toast().empty(); }, 20);
        EXPECT_EQ(game.toast(), localized("error_networkfailed"));
        EXPECT_THAT(heard(MsgCode::AliveProbe), SizeIs(probes));
        EXPECT_TRUE(isIdle());
        // The old toast has to vanish first, or the next round would take it for the answer to its
        // own attempt.
        game.awaitUntil([&] { return game.toast().empty(); }, 20);
    }
}

TEST_F(ServerPage, AConnectionCutDuringTheSignInIsANetworkFailure)
{
    // A silent server still accepts the connection but never answers, which holds the sign-in open
    // until the cut.
    server().fallSilent();
    game.click("server1");
    game.awaitUntil([] { return OnlineState::currentNetwork && OnlineState::currentNetwork->isOpen(); });
    server().dropClients();
    game.awaitUntil([&] { return !game.toast().empty(); });
    EXPECT_EQ(game.toast(), localized("error_networkfailed"));
    EXPECT_TRUE(isIdle());
}

TEST_F(ServerPage, LeavingWhileConnectingEndsTheAttempt)
{
    server().fallSilent();
    game.click("server1");
    game.awaitUntil([] { return OnlineState::currentNetwork && OnlineState::currentNetwork->isOpen(); });
    // Taking the page away is all that happens here; no button is pressed and the server stays
    // silent, so the page itself must end the attempt.
    page->removeFromParent();
    game.step();
    EXPECT_TRUE(isIdle());

    // A new page must then be able to sign in as usual, with nothing of the abandoned attempt in
    // its way.
    server().fallSilent(false);
    openPage();
    game.click("server1");
    game.awaitScene(SceneId::Lobby);
}

TEST(ServerName, IsTheServersOwnTextOrElseTheGeneralOne)
{
    FreshInstall install;
    install.useOwnResources();
    // Written before the language is loaded, which reads these texts. Server 1 has a name, server
    // 2 an empty one and server 3 no entry; the last two both get the general name.
    install.resources.write("language/en_us.json",
                            R"({"server_1": "Jade Hall", "server_2": "", "server_unknow": "New Hall"})");
    Language::getInstance(Language::kEnglish);
    const std::pair<int, std::string> cases[] = {{1, "Jade Hall"}, {2, "New Hall"}, {3, "New Hall"}};
    for (const auto& [id, name] : cases)
        EXPECT_EQ(PageServer::serverName(id), name) << id;
}

TEST_F(ServerPage, ArrowsPressedAgainDuringTheSlideLeaveTheThreeServersInTheirSlots)
{
    std::string list;
    for (int id = 1; id <= 5; ++id)
        list += fmt::format(R"(<server id="{}" type="0" port="1"><host>127.0.0.1</host></server>)", id);
    game.server().answer("U16", standin::resultXml(list));
    struct Row
    {
        std::vector<const char*> arrows;
        std::vector<std::string> shown;
    };
    // The page shows three of the five servers, starting with 1. Each arrow counts even in
    // mid-slide: next and next move the start to 3, next and prev bring it back to 1, and both
    // rows with two nexts and a prev end at 2, whatever the order.
    const Row rows[] = {
        {{"next", "next"}, {"server3", "server4", "server5"}},
        {{"next", "prev"}, {"server1", "server2", "server3"}},
        {{"next", "next", "prev"}, {"server2", "server3", "server4"}},
        {{"next", "prev", "next"}, {"server2", "server3", "server4"}},
    };
    for (const Row& row : rows) {
        const std::string presses = fmt::format("{}", fmt::join(row.arrows, ", "));
        // A fresh page starts at server 1 again, so no row depends on where the last one ended.
        page->removeFromParent();
        openPage();
        for (const char* arrow : row.arrows) {
            game.click(arrow);
            // Much shorter than the slide, so the next arrow is pressed while the servers are
            // still moving.
            game.advance(0.1f);
        }
        game.advance(1);
        // A server sliding in under an arrow is cut away there, so the press is the arrow's.
        EXPECT_THAT(OnlineState::currentNetwork, IsNull()) << presses;
        std::vector<std::pair<std::string, float>> slots;
        for (const ax::Node* child : page->getChildByName("panel")->getChildren()) {
            if (child->getName().starts_with("server"))
                slots.emplace_back(child->getName(), child->getPositionX());
        }
        // The order of the children says nothing about their places, so they are sorted by x.
        // Exactly three may be left, 260 apart; a server that slid out but was not removed would
        // be a fourth.
        std::ranges::sort(slots, {}, &std::pair<std::string, float>::second);
        EXPECT_THAT(slots, ElementsAre(Pair(row.shown[0], FloatEq(130)), Pair(row.shown[1], FloatEq(390)),
                                       Pair(row.shown[2], FloatEq(650))))
            << presses;
    }
}

TEST_F(ServerPage, ShowsThatThereIsNoServer)
{
    game.server().answer("U16", standin::resultXml({}, 3));
    // The page from the constructor already has a list, so the empty answer is seen only by a new
    // one.
    page->removeFromParent();
    openPage();
    EXPECT_EQ(game.text("noserver"), localized("txt_noserver"));
}

} // namespace
