/*
 * Takes a signed-in member from the online menu through the server page into the lobby, then lets
 * a test read what the server has heard and touch a table in the list. enterLobby() has to come
 * first, as touchTable() works on the lobby that it stores.
 */
#include "scenes/online/LobbyVisit.h"

#include "platform/engine/ui/ScrollView.h"
#include "rules/MsgFields.h"
#include "scenes/PageServer.h"
#include "widgets/CButton.h"

namespace {

GameOptions withServer(GameOptions options)
{
    options.server = true;
    return options;
}

} // namespace

LobbyVisit::LobbyVisit(GameOptions options) : game(withServer(options))
{
    game.logIn();
}

SceneLobby* LobbyVisit::enterLobby()
{
    BaseScene* menu = game.enter(BaseScene::create(SceneId::SelectConnect));
    game.add(PageServer::create(menu))->setPosition(640, 360);
    game.awaitReplies();
    game.click("server1");
    lobby = dynamic_cast<SceneLobby*>(game.awaitScene(SceneId::Lobby));
    // The scene exists before its list has arrived, so the wait goes on until the join button can
    // be pressed.
    game.awaitUntil([this] { return game.find<CButton>("join") && game.find<CButton>("join")->isEnabled(); });
    game.waitUntilGone("sceneLoading", 2);
    return lobby;
}

std::vector<std::string> LobbyVisit::heard(MsgCode code)
{
    std::vector<std::string> found;
    std::ranges::copy_if(server().heard(), std::back_inserter(found),
                         [code](const std::string& message) { return codeOf(message) == code; });
    return found;
}

std::string LobbyVisit::awaitHeard(MsgCode code)
{
    // A message heard before the call counts as well, so this does not wait for a repeat.
    game.awaitUntil([&] { return !heard(code).empty(); });
    return heard(code).front();
}

void LobbyVisit::touchTable(uint16_t number, ax::Vec2 where)
{
    const auto* list = game.find<ax::extension::ScrollView>("lobby");
    const auto position = std::ranges::find(lobby->getRows(), number);
    if (position == lobby->getRows().end())
        throw std::runtime_error("Table " + std::to_string(number) + " is not listed");
    // Rows of the lower half come into view from below.
    if (position - lobby->getRows().begin() >= 4)
        game.wheel({640, 360}, 6);
    for (const ax::Node* row : list->getContainer()->getChildren()) {
        for (const ax::Node* half : row->getChildren()) {
            if (half->getName() == "session" && half->getTag() == number) {
                // The point is given in the plate's own coordinates and has to be converted for
                // the click.
                game.click(half->convertToWorldSpace(where));
                return;
            }
        }
    }
    throw std::runtime_error("Table " + std::to_string(number) + " is not in view");
}
