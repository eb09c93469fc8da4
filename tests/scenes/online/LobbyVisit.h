#pragma once

#include "rules/MsgCode.h"
#include "scenes/SceneLobby.h"
#include "support/game/Game.h"

/// A member who has signed in, chosen the stand-in's game server on the server page and reached its lobby.
class LobbyVisit : public testing::Test
{
protected:
    LobbyVisit() : LobbyVisit(Language::kEnglish) {}
    explicit LobbyVisit(uint8_t language) : LobbyVisit(GameOptions{.language = language}) {}
    /// The stand-in is always there.
    explicit LobbyVisit(GameOptions options);

    /// Signs in and waits for the lobby's list. Tables that the test adds before are in it.
    SceneLobby* enterLobby();
    standin::GameServer& server() { return game.standIn().game; }
    /// What the game has sent to the server with that code, oldest first.
    std::vector<std::string> heard(MsgCode code);
    /// Waits for the first message of that code.
    std::string awaitHeard(MsgCode code);
    /// Taps the table or the empty slot of that number, at a point of its plate; by default where no mark asks for
    /// the table's details.
    void touchTable(uint16_t number, ax::Vec2 where = {520, 120});

    Game game;
    SceneLobby* lobby = nullptr;
};
