/*
 * Plays a CKivCore through its message interface: answers go in as text, and what the core sends
 * is parsed in a callback and appended to sent. The callback also keeps the header of the latest
 * message that waits for an answer, and the next answer borrows its serial. A Deal is written over
 * the table from inside that callback, while the start call is still running, so the core plays on
 * with the test's tiles.
 */
#include "rules/TestGame.h"

#include "foundation/core/Random.h"
#include "support/rules/Hands.h"

#include <utility>

namespace {

// Sixteen different tiles without a pair or two neighbours of a suit.
constexpr char kBystander[] = "147m 258p 369s ESWNGRB";

bool waitsForAnswer(MsgCode code)
{
    return code == MsgCode::DiscardPrompt || code == MsgCode::DrawPrompt || code == MsgCode::ReadyOffer ||
           code == MsgCode::ClaimPrompt || code == MsgCode::Result;
}

void layOut(TableState& table, const Deal& deal)
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        CKivCard& hand = table.hands[seat];
        const bool bystander = deal.hands[seat].empty();
        // Seat 0 deals and needs a seventeenth tile, so its bystander gets firstDiscard on top of
        // the sixteen.
        setHand(hand, bystander ? kBystander + (seat == 0 ? deal.firstDiscard : "") : deal.hands[seat]);
        hand.readyDeclared = bystander;
        hand.seatPosition = hand.windIndex = hand.flowerIndex = seat;
        hand.dealerStreak = seat == 0;
    }
    // A ready hand discards the tile that it got last.
    table.drawnTile = deal.hands[0].empty() ? tileOf(deal.firstDiscard) : Tiles::None;

    TileWall& wall = table.wall;
    wall = {.front = kSeatCount * kHandSize + 1};
    // A draw that the deal does not script is a North.
    std::fill(wall.tiles.begin() + wall.front, wall.tiles.end(), Tiles::North);
    std::ranges::copy(tilesOf(deal.frontDraws), wall.tiles.begin() + wall.front);
    int drawn = 0;
    // The back is taken in pairs, the lower index first: with 144 tiles the draws lie at 142, 143,
    // 140, 141.
    for (Tile tile : tilesOf(deal.backDraws))
        wall.tiles[(kWallSize - 1 - drawn++) ^ 1] = tile;
    if (deal.adjust)
        deal.adjust(table);
}

} // namespace

TestGame::TestGame(uint32_t seed)
{
    seedRandom(seed);
    CKivCore::initStyleTable();
    core.setLuck(0, 0, 0, 0, 0, 0);
    core.settings.streakLimit = 1;
    core.setMessageCallback([this](const std::string& text, uint16_t addressee) {
        Sent message{{}, text, addressee};
        message.header.parse(text);
        // The record and the prompt are up to date before onMessage runs, so a test can answer
        // from inside it.
        sent.push_back(message);
        if (waitsForAnswer(message.header.code))
            prompt = message.header;
        if (onMessage)
            onMessage(message);
    });
}

void TestGame::start(int humanSeat, int emptySeat, bool humanFirst)
{
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (seat == emptySeat)
            continue;
        const bool human = seat == humanSeat;
        const uint8_t first = human && humanFirst;
        receive(GameMsgJoin{
            {MsgCode::Join, 0, human ? kHuman : computerAt(seat)}, seat, first, kStartingPoints, 100u + seat, "name"}
                    .build());
    }
    receive(GameMsgHeader{MsgCode::Start, 0, kHuman}.build());
}

void TestGame::start(const Deal& deal)
{
    bool laidOut = false;
    // Set before the joins, since a join with humanFirst may already start the session. Later
    // DealtFlowers messages find laidOut true and leave the table alone.
    onMessage = [&](const Sent& message) {
        if (message.header.code == MsgCode::DealtFlowers && !std::exchange(laidOut, true))
            layOut(core.table(), deal);
    };
    start(deal.humanSeat, deal.emptySeat, deal.humanFirst);
    // The lambda refers to locals of this call and must not outlive it.
    onMessage = nullptr;
}

void TestGame::receive(const std::string& text)
{
    // Messages that a test passes straight to the core skip this and keep the record.
    sent.clear();
    core.receiveMessage(text);
}

void TestGame::claim(ActionKind kind, const ActionTiles& tiles)
{
    receive(GameMsgAction{answerHeader(MsgCode::Claim), 0, kind, tiles}.build());
}

void TestGame::discard(std::string_view tile)
{
    answer(MsgCode::Discard, tileOf(tile));
}

std::vector<int> TestGame::codes() const
{
    std::vector<int> list;
    for (const Sent& message : sent)
        list.push_back(static_cast<int>(message.header.code));
    return list;
}

bool TestGame::hasSent(MsgCode code) const
{
    return std::ranges::any_of(sent, [code](const Sent& message) { return message.header.code == code; });
}
