// From the seating draw to the dealer's first turn.

#include "rules/CKivCore.h"

#include "foundation/core/Random.h"
#include "rules/PresetHand.h"
#include "rules/Seating.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTilesPerGrab = 4;

// Keeps the order of `table.hands`, so arrays made from different fields match by index: the user
// id and the seat at one place belong to the same player.
template <class T>
std::array<T, kSeatCount> ofEachHand(const TableState& table, T CKivCard::*field)
{
    std::array<T, kSeatCount> values{};
    std::ranges::transform(table.hands, values.begin(), field);
    return values;
}

/// The hand flagged first by its join, else the first that no computer holds. A seat that nobody joined is not
/// passed over: when it comes first, the session does not start.
const CKivCard* findStarter(TableState& table)
{
    auto starter = std::ranges::find_if(table.hands, &CKivCard::firstFlag);
    if (starter == table.hands.end())
        starter = std::ranges::find_if_not(table.hands, isComputer, &CKivCard::userId);
    // The end must be ruled out before the hand is read.
    if (starter == table.hands.end() || starter->userId == TableState::kNobody)
        return nullptr;
    starter->firstFlag = true;
    return &*starter;
}

TileRow setFlowersAside(CKivCard& hand)
{
    TileRow flowers;
    // Slot 0 means that no flower is left. The hand comes out shorter by as many tiles as are
    // returned, and the caller draws the replacements.
    while (const int slot = hand.findFlower()) {
        flowers.add(hand.removeCard(slot));
        hand.addFlower(flowers.back());
    }
    return flowers;
}

} // namespace

void CKivCore::startSession()
{
    // Looked up before anything is changed, so a failed start leaves the seats and the round as
    // they were.
    const CKivCard* starter = findStarter(table_);
    if (!starter) {
        sendError(EngineError::NoHumanPlayer);
        return;
    }
    const Dice dice = rollDice();
    const SeatingTiles tiles = drawSeats(table_, dice);
    table_.roundCode = kFirstRoundCode;
    sessionEnded_ = false;
    // Must come before `beginNextHand`, which adds one for the dealer: the first hand of a session
    // is played at a streak of 1.
    for (CKivCard& hand : table_.hands)
        hand.dealerStreak = 0;

    send(GameMsgSeating{{MsgCode::Seating, 0, starter->userId},
                        dice,
                        tiles,
                        ofEachHand(table_, &CKivCard::userId),
                        ofEachHand(table_, &CKivCard::seatPosition),
                        settings.pace}
             .build());
    beginNextHand();
}

void CKivCore::beginNextHand()
{
    CKivCard* dealer = table_.dealer();
    const int streak = dealer ? ++dealer->dealerStreak : 0;
    send(GameMsgBytePair{{MsgCode::Round}, table_.roundCode, static_cast<uint8_t>(streak)}.build());
    startHand();
}

void CKivCore::startHand()
{
    prompt_.reset();
    const CKivCard* dealer = table_.dealer();
    if (!dealer)
        return;
    table_.handDice = rollDice();
    // The winds depend on the dice just rolled, and `dealTiles` later needs them to find East.
    assignWinds(table_, dealer->seatPosition, table_.handDice);
    send(GameMsgDice{{MsgCode::Dice, 0, dealer->userId},
                     table_.handDice,
                     ofEachHand(table_, &CKivCard::userId),
                     ofEachHand(table_, &CKivCard::windIndex),
                     settings.pace}
             .build());
    // Dealing is left to a queued message, which waits behind those already in the queue. Without
    // a dealer this is not reached and no deal is queued.
    queueMessage(GameMsgHeader{MsgCode::BeginDeal}.build());
}

void CKivCore::newRound()
{
    prompt_.reset();
    entries_.clear();
    kongDrawer_.reset();
    barredDiscards_ = {};
    table_.turnSeat = dealerSeatOf(table_.roundCode);
    // Zero steps from the turn seat, which was just set to the dealer's, so a missing dealer is
    // reported as an empty seat.
    CKivCard* dealer = handAfterTurn(0);
    if (!dealer)
        return;

    dealTiles();
    // The presets go in before the dealer's extra tile, while the hands still have the same size.
    applyPresets();
    dealer->addCard(table_.wall.drawFront());
    for (CKivCard& hand : table_.hands) {
        // Humans get their tiles in dealt order, flowers included, so this must come before the
        // sorting and before `replaceInitialFlowers`. Computers are sent nothing.
        if (!isComputer(hand.userId)) {
            GameMsgNewHand dealt{{MsgCode::NewHand, 0, hand.userId}, table_.handDice};
            std::ranges::copy(hand.allTiles(), dealt.tiles.begin());
            send(dealt.build(), hand.userId);
        }
        hand.sortHand();
    }
    send(replaceInitialFlowers().build());

    // From here on the dealer's extra tile counts as part of the hand, and `tileFromOutside` and
    // `claimKong` do not add it a second time.
    table_.openingTurn = true;
    resumeAt(TurnState::Begin);
}

void CKivCore::dealTiles()
{
    table_.wall.buildWall();
    table_.wall.shuffle();
    table_.discards.clear();
    table_.firstDiscard = true;
    table_.drawnTile = Tiles::None;
    // The reset must leave `windIndex` alone: `startHand` has set it, and it is read right below.
    for (CKivCard& hand : table_.hands)
        hand.reset();

    // The deal starts with East, who need not be the dealer.
    const auto east = std::ranges::find(table_.hands, 0, &CKivCard::windIndex) - table_.hands.begin();
    // Tiles 0 to 3 go to East, 4 to 7 to the next hand in the table, and 16 to 19 to East again.
    // The hands come out equal only if `kHandSize` is a multiple of `kTilesPerGrab`.
    for (int dealt = 0; dealt < kSeatCount * kHandSize; ++dealt)
        table_.hands[(east + dealt / kTilesPerGrab) % kSeatCount].addCard(table_.wall.drawFront());
}

void CKivCore::applyPresets()
{
    if (GameMsgDealPlan plan; plan.parse(std::exchange(dealPlanText_, {}))) {
        PresetHandMaker maker;
        for (int entry = 0; entry < kSeatCount; ++entry) {
            const auto hand = std::ranges::find(table_.hands, plan.joinValues[entry], &CKivCard::joinValue);
            // Entries find their player by join value, not by place. A join value of 0, a negative
            // meld count or a player who is not at the table leaves the dealt hand as it is.
            if (plan.joinValues[entry] != 0 && plan.meldCounts[entry] >= 0 && hand != table_.hands.end())
                placeTiles(table_, *hand, maker.makePresetHand(plan.meldCounts[entry]));
        }
    }
    if (GameMsgPreset preset; preset.parse(std::exchange(presetHandText_, {}))) {
        CKivCard* hand = table_.handOf(preset.header.userId);
        // A user without a hand does not cancel the preset; it goes to the first hand instead.
        placeTiles(table_, hand ? *hand : table_.hands[0], preset.tiles);
    }
}

/// Goes round the table from the dealer until nobody holds a flower; a flower drawn as a replacement waits a round.
GameMsgFlowers CKivCore::replaceInitialFlowers()
{
    using enum GameMsgFlowers::Marker;
    GameMsgFlowers message{{MsgCode::DealtFlowers}};
    std::array<bool, kSeatCount> finished{};
    // The visits run round the four seats: visit 5 is the second look at the player after the
    // dealer, since 5 % 4 = 1, and is marked as a later pass. A hand is finished only when a visit
    // finds no flower in it, so replacements are checked too.
    for (int visit = 0, open = kSeatCount; open > 0; ++visit) {
        const int steps = visit % kSeatCount;
        if (finished[steps])
            continue;
        CKivCard* hand = handAfterTurn(steps);
        if (!hand)
            break;

        const TileRow flowers = setFlowersAside(*hand);
        if (flowers.empty()) {
            finished[steps] = true;
            --open;
            message.entries.push_back({hand->userId, visit == 0 ? DealerHasNone : open == 0 ? LastFinished : Finished});
            continue;
        }
        // The number of flowers goes first, followed by one entry for each flower with its
        // replacement.
        message.entries.push_back(
            {hand->userId, visit < kSeatCount ? FirstPass : LaterPass, static_cast<Tile>(flowers.size())});
        for (Tile flower : flowers) {
            const Tile replacement = table_.wall.drawBack();
            hand->addCard(replacement);
            message.entries.push_back({hand->userId, flower, replacement});
            // The dealer's last replacement counts as the drawn tile of the opening turn; without
            // one it stays `Tiles::None`.
            if (steps == 0)
                table_.drawnTile = replacement;
        }
        hand->sortHand();
    }
    return message;
}

Tile CKivCore::switchCard(uint16_t userId, Tile tile)
{
    TileWall& wall = table_.wall;
    // Leaves out the last tile of the wall. With one tile left, or none, there is no place to
    // choose from and the exchange is refused.
    const auto places = std::span(wall.tiles).subspan(wall.front, std::max(wall.size() - 1, 0));
    const auto suits = [tile](Tile other) { return isValidTile(other) && !isFlower(other) && other != tile; };
    // Also what makes the random search below end: it runs until it hits a suitable place, so
    // there must be one.
    if (std::ranges::none_of(places, suits))
        return tile;
    Tile* place = nullptr;
    while (!place || !suits(*place))
        place = &places[randomInt31() % places.size()];

    CKivCard* hand = table_.handOf(userId);
    const int slot = hand ? hand->findConcealed(tile) : 0;
    // Nothing has been changed up to here, so an unknown player or a tile that is not held has no
    // effect.
    if (slot == 0)
        return tile;
    // The old tile takes the new one's place in the wall, which keeps the number of copies in play
    // the same.
    const Tile received = std::exchange(*place, tile);
    hand->tiles[slot] = received;
    hand->sortHand();
    return received;
}
