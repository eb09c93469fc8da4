#include "table/play/OnlineTable.h"

#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Frame.h"
#include "net/WSNetwork.h"
#include "rules/MsgFields.h"
#include "scenes/SceneGameOnline.h"
#include "support/rules/Hands.h"

#include <fmt/format.h>

OnlineTable::OnlineTable()
    : server({.onText = [this](int, const std::string& frame) {
          const std::scoped_lock lock(mutex_);
          heard_.push_back(unwrapFrame(frame).payload);
      }})
{
    WSNetwork* network = WSNetwork::acquire();
    network->connect(server.url(), [](WSNetwork*, WSNetwork::STATUS) {});
    // The scene is entered only once the connection is open and the network, user and table kind
    // are set, as it starts from that shared state.
    game.awaitUntil([network] { return network->isOpen(); });
    OnlineState::currentNetwork = network;
    OnlineState::serverUserId = kOwn;
    SessionSettings::tableKind = 1;
    // A member at a table has accepted the terms, which would otherwise come first in the log-in scene.
    Game::profile().setBool("UserAgreement", true);
    game.enter(SceneGameOnline::create());
}

// The entries are deliberately not in the order of their positions: the player sits at 1, and Lee
// at 0 is the dealer.
std::array<TablePlayer, kSeatCount> OnlineTable::players()
{
    return {{
        {.userId = kLeft,
         .uploadRoleId = 104,
         .points = 4000,
         .master = 1,
         .position = 0,
         .roleId = 4,
         .nickname = "Lee"},
        {.userId = kTop, .points = 3000, .position = 3, .roleId = 3, .nickname = "ignored"},
        {.userId = kOwn, .points = 1000, .position = 1, .roleId = 1, .nickname = "Me"},
        {.userId = kRight, .uploadRoleId = 102, .points = 2000, .position = 2, .roleId = 2, .nickname = "Rita"},
    }};
}

GameMsgResult OnlineTable::leftWinsOnTheOwnDiscard()
{
    // The 200 points are the base stake of 100 and twice the 50. They take Lee from 4000 to 4200
    // and the player from 1000 to 800.
    GameMsgResult result{.header = {MsgCode::Result, 6}, .seconds = 10, .baseStake = 100, .taiStake = 50};
    result.players = {{{kLeft, ResultRole::WonOnDiscard, 200, 4200, 2},
                       {kOwn, ResultRole::Discarder, 200, 800, 2},
                       {kRight},
                       {kTop}}};
    return result;
}

GameMsgSeats OnlineTable::handUnderWay(std::string_view ownTiles)
{
    GameMsgSeats state{.header = {MsgCode::TableState},
                       .roundCode = 11,
                       .wallFront = 70,
                       .wallBack = 141,
                       .escapePoints = kEscapePoints,
                       .dice = {2, 3, 4}};
    for (int entry = 0; entry < kSeatCount; ++entry) {
        const TablePlayer player = players()[entry];
        // The comparison gives a streak of 1 to the dealer at position 0 and 0 to the others.
        state.seats[entry] = {.player = player, .diceValue = player.position, .dealerStreak = player.position == 0};
        state.hands[entry] = {.userId = player.userId, .meldEnd = 1, .count = kHandSize};
        // Only the player's own tiles are named. The other hands carry just their count.
        if (const TileRow tiles = tilesOf(ownTiles); player.userId == kOwn)
            state.hands[entry].tiles.assign(tiles.begin(), tiles.end());
    }
    return state;
}

std::string OnlineTable::fields(std::initializer_list<std::string_view> parts)
{
    return fmt::format("{}", fmt::join(parts, "\x01"));
}

void OnlineTable::receive(const std::string& message)
{
    // Holds the table through the wait, even if the message makes the scene let go of it.
    const ax::RefPtr<Kivhall> shown = &table();
    shown->onReceiveMessage(message);
    game.advance(0.1f);
    // A prompt keeps the pump busy until the player answers, so a pending action has to end the
    // wait too.
    game.waitUntil([&] { return shown->getBusy() == 0 || shown->getPendingAction() != WACTION::None; });
}

void OnlineTable::promptDiscard(uint16_t serial, uint8_t seconds)
{
    receive(GameMsgByte{{MsgCode::DiscardPrompt, serial, kOwn}, seconds});
}

void OnlineTable::sendFromServer(const std::string& message)
{
    server.send(1, wrapFrame(message));
}

void OnlineTable::sendThroughPump(const std::string& message, standin::SocketServer::Client connection)
{
    // The pump takes a connection's messages in order and answers a check as it takes it, so the answer to one sent
    // behind the message comes once the message has been taken.
    const std::string check = wire::write(MsgCode::AliveCheck, ++checks_);
    server.send(connection, wrapFrame(message));
    server.send(connection, wrapFrame(check));
    // A message that takes the player from the table may leave the check unanswered, so leaving
    // ends the wait as well.
    game.awaitUntil(
        [&] { return !player.atTable() || hasHeard([&](const std::string& heard) { return heard == check; }); });
}

// The predicate runs under the lock and must not take mutex_ itself.
bool OnlineTable::hasHeard(const std::function<bool(const std::string&)>& matches)
{
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(heard_, matches);
}

std::vector<std::string> OnlineTable::takeSent()
{
    // What was sent before the mark has arrived when the mark has.
    const std::string mark = "mark";
    OnlineState::currentNetwork->send(mark);
    game.awaitUntil([&] { return hasHeard([&](const std::string& message) { return message == mark; }); });
    const std::scoped_lock lock(mutex_);
    std::erase(heard_, mark);
    // Hands over everything heard so far and empties the list, so the next call returns only what
    // is sent after this one.
    return std::exchange(heard_, {});
}

std::string OnlineTable::awaitSent(MsgCode code)
{
    const auto hasCode = [code](const std::string& message) { return codeOf(message) == code; };
    game.awaitUntil([&] { return hasHeard(hasCode); });
    const std::scoped_lock lock(mutex_);
    // A copy of the first match. The message stays in heard_, so a second call with the same code
    // returns it again until takeSent() clears the list.
    return *std::ranges::find_if(heard_, hasCode);
}

std::string OnlineTable::takeNotice()
{
    const ax::RefPtr<ax::Node> toast = game.waitFor("toastmessage", 5);
    std::string text = game.text("toastmessage");
    // A toast that is done loses its name. Waiting for that keeps the next call from finding this
    // one again, and the reference keeps the node alive meanwhile.
    game.waitUntil([&] { return toast->getName().empty(); });
    return text;
}
