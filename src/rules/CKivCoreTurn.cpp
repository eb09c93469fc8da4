// The course of a turn: draw, the player's own options, discard, ready offer, the others' claims.

#include "rules/CKivCore.h"

#include "foundation/core/Random.h"

#include <algorithm>
#include <utility>

namespace {

/// Serials stay below this.
constexpr int kSerialLimit = 0xFFFF;
constexpr int kMinReadySeconds = 3;
/// What each option request leaves of a player's time to answer.
constexpr float kTimeLeftPerRequest = 2.0f / 3.0f;
constexpr int kKongsForDraw = 4;

// Holds only while there is exactly one discard for each seat, all the same wind, and nobody has a
// meld. The size is tested first, which also keeps pile[0] from being read in an empty pile.
bool isFourWinds(const TableState& table)
{
    const std::vector<Tile>& pile = table.discards;
    return pile.size() == kSeatCount && isWind(pile[0]) && std::ranges::count(pile, pile[0]) == kSeatCount &&
           std::ranges::none_of(table.hands, &CKivCard::meldCount);
}

bool isFourKongs(const TableState& table)
{
    int kongs = 0;
    int holders = 0;
    for (const CKivCard& hand : table.hands) {
        // A kong is recognised by its size, a meld with all copies of a tile, whether concealed or
        // exposed.
        const auto held = std::ranges::count(hand.meldKinds, kCopiesPerTile, meldSize);
        kongs += static_cast<int>(held);
        holders += held > 0;
    }
    // Three kongs in one hand and one in another end the hand as drawn; four in a single hand do
    // not, as that player may still win with them.
    return kongs >= kKongsForDraw && holders >= 2;
}

int secondsFor(const CKivCard& hand, int seconds)
{
    // Whole seconds, rounded down: 15 become 7 for a player who has declared ready.
    return hand.readyDeclared ? seconds / 2 : seconds;
}

} // namespace

void CKivCore::step()
{
    // Each step waits unless it says how to go on.
    while (!failed_ && turnResult_ != TurnResult::Wait) {
        // The result is set back to Wait before the action runs, not after, so that a resumeAt
        // made inside the action survives and keeps the loop going.
        if (std::exchange(turnResult_, TurnResult::Wait) == TurnResult::Advance)
            advanceState();
        else
            resolveClaims();
    }
}

// Only notes where to go on. The loop in step acts on it once the present action has returned, so
// the states do not call one another.
void CKivCore::resumeAt(TurnState state, TurnResult result)
{
    turnState_ = state;
    turnResult_ = result;
}

void CKivCore::advanceState()
{
    // Claim entries belong to one state only; those from an earlier discard must not be answered
    // in the next one.
    entries_.clear();
    CKivCard* hand = handAfterTurn(0);
    if (!hand)
        return;
    switch (turnState_) {
    case TurnState::Begin:
        beginTurn(*hand);
        break;
    case TurnState::Draw:
        offerDraw(*hand);
        break;
    case TurnState::AfterDraw:
        hand->turnPhase = TurnPhase::JustDrew;
        hand->requestCount = 0;
        // True means that the flowers have settled the turn, so the player gets no options of
        // their own.
        if (!winWithFlowers())
            offerOwnOptions(*hand);
        break;
    case TurnState::Discard:
        offerDiscard(*hand);
        break;
    case TurnState::AfterDiscard:
        offerReady(*hand);
        break;
    case TurnState::Claims:
        collectClaims();
        break;
    case TurnState::NextSeat:
        table_.turnSeat = seatAfter(table_.turnSeat);
        resumeAt(TurnState::Begin);
        break;
    }
}

void CKivCore::beginTurn(CKivCard& hand)
{
    if (const auto kind = checkDrawnHand(hand)) {
        // Only the nine-kinds draw is tied to a player; the other kinds are reported for user 0.
        endAsDrawn(*kind, kind == DrawnHandKind::NineKinds ? hand.userId : 0);
        return;
    }
    hand.requestCount = 0;
    // The opening turn needs no draw, since the first player already holds the extra tile. It goes
    // on as if that tile had just been drawn.
    resumeAt(table_.openingTurn ? TurnState::AfterDraw : TurnState::Draw);
}

std::optional<DrawnHandKind> CKivCore::checkDrawnHand(CKivCard& hand) const
{
    if (!settings.keepOnFourReady && std::ranges::all_of(table_.hands, &CKivCard::readyDeclared))
        return DrawnHandKind::FourReady;
    if (!settings.keepOnFourWinds && isFourWinds(table_))
        return DrawnHandKind::FourWinds;
    if (!settings.keepOnFourKongs && isFourKongs(table_))
        return DrawnHandKind::FourKongs;
    // The hand is examined before the setting is looked at, so the check also runs when the
    // setting lets play continue.
    if (hand.checkIsolatedTerminals() && !settings.keepOnNineKinds)
        return DrawnHandKind::NineKinds;
    if (table_.wall.isExhausted())
        return DrawnHandKind::WallExhausted;
    return {};
}

void CKivCore::offerDraw(CKivCard& hand)
{
    if (!requireHand(hand.userId, EngineError::NoDrawingPlayer))
        return;
    hand.turnPhase = TurnPhase::AboutToDraw;
    for (const CKivCard& other : table_.hands) {
        if (&other != &hand && !isComputer(other.userId))
            send(GameMsgUserState{{MsgCode::Turn}, 0, hand.userId}.build(), other.userId);
    }
    // A computer draws at once and the turn runs on. For a human nothing is resumed here, so step
    // stops until an answer or timeout message arrives.
    if (isComputer(hand.userId))
        drawCard(hand, true);
    else
        sendPrompt(MsgCode::DrawPrompt, hand, secondsFor(hand, settings.drawSeconds));
}

void CKivCore::drawCard(CKivCard& hand, bool fromFront)
{
    if (fromFront)
        luck_.assist(hand, table_.wall);
    Tile tile = fromFront ? table_.wall.drawFront() : table_.wall.drawBack();

    GameMsgFlowers flowers{{MsgCode::DrawnFlowers, 0, hand.userId}};
    // Each flower is laid aside and replaced from the back of the wall until a plain tile comes.
    // Drawing flower A, then flower B, then tile T records the pairs A to B and B to T, and T is
    // the tile drawn.
    while (isFlower(tile)) {
        hand.addFlower(tile);
        const Tile flower = std::exchange(tile, table_.wall.drawBack());
        flowers.entries.push_back({0, flower, tile});
    }
    if (!flowers.entries.empty())
        send(flowers.build());

    // The tile is not yet part of the hand. It is kept apart through the player's own options, and
    // offerDiscard adds it.
    table_.drawnTile = tile;
    hand.drawnTile = tile;
    send(GameMsgBytePair{{MsgCode::TileDrawn, 0, hand.userId}, tile, fromFront}.build());
    resumeAt(TurnState::AfterDraw);
}

bool CKivCore::winWithFlowers()
{
    for (CKivCard& hand : table_.hands) {
        const auto found = hand.checkFlowerWin();
        if (!found)
            continue;
        // As with any win, the player is found by user id: a seat that nobody joined cannot take it.
        CKivCard* winner = requireHand(hand.userId, EngineError::NoFlowerWinner);
        if (!winner)
            return true;
        // Only a robbed flower has a holder, who then pays alone. With eight flowers this is null,
        // and win charges everyone else as for a self-draw.
        CKivCard* holder = found->kind == ActionKind::RobbedFlower ? table_.handOf(found->fromUser) : nullptr;
        // The eighth flower moves to the winner, so that no tile is shown twice.
        if (holder)
            holder->removeFlower(found->flower);
        return win(found->kind, found->flower, *winner, holder);
    }
    return false;
}

void CKivCore::offerDiscard(CKivCard& hand)
{
    if (!requireHand(hand.userId, EngineError::NoDiscardingPlayer))
        return;
    lastDrawnTile_ = std::exchange(table_.drawnTile, Tiles::None);
    // The opening tile is already in the hand and is not added again. The flag is cleared here, so
    // later turns take the normal path.
    if (!std::exchange(table_.openingTurn, false))
        hand.addCard(lastDrawnTile_);
    // Slots are positions in the hand, so sorting has to come before a slot is chosen or the
    // player is asked.
    hand.sortHand();
    --hand.passState;
    hand.passedPongTile = Tiles::None;
    hand.turnPhase = TurnPhase::Discarding;

    if (isComputer(hand.userId))
        discard(hand, chooseDiscardSlot(hand));
    else
        sendPrompt(MsgCode::DiscardPrompt, hand, secondsFor(hand, settings.discardSeconds));
}

int CKivCore::chooseDiscardSlot(const CKivCard& hand) const
{
    // A ready hand throws the tile it just drew. Slot 0 means not found, and then the search
    // chooses, keeping off the barred tiles.
    if (const int drawn = hand.readyDeclared ? hand.findConcealed(lastDrawnTile_) : 0)
        return drawn;
    return computer_.chooseDiscard(hand, barredDiscards_[0], barredDiscards_[1]);
}

void CKivCore::discard(CKivCard& hand, int slot)
{
    table_.firstDiscard = hand.firstTurn;
    const Tile tile = hand.removeCard(slot);
    table_.discards.push_back(tile);
    hand.turnPhase = TurnPhase::Idle;
    // The bar that follows a claim covers just this one discard.
    barredDiscards_ = {};
    lastDiscarder_ = hand.userId;

    const MsgCode code = isComputer(hand.userId) ? MsgCode::ComputerDiscard : MsgCode::HumanDiscard;
    send(GameMsgByte{{code, 0, hand.userId}, tile}.build());
    resumeAt(TurnState::AfterDiscard);
}

void CKivCore::offerReady(CKivCard& hand)
{
    const bool ready = !hand.readyDeclared && hand.checkListen(false);
    if (ready && !isComputer(hand.userId)) {
        sendPrompt(MsgCode::ReadyOffer, hand, claimSeconds(hand, kMinReadySeconds));
        // The turn waits here for the human's answer; the others' claims come only after the ready
        // question is settled.
        return;
    }
    if (ready && wantsReady(hand)) {
        CKivCard* declarer = requireHand(hand.userId, EngineError::NoReadyDeclarer);
        if (!declarer)
            return;
        declareReady(*declarer);
    }
    resumeAt(TurnState::Claims);
}

bool CKivCore::wantsReady(const CKivCard& hand) const
{
    return computer_.scoreClaim(hand, ActionKind::Ready) > settings.readyThreshold;
}

void CKivCore::declareReady(CKivCard& hand)
{
    hand.setReady(true);
    announceAction(hand, 0, ActionKind::Ready);
}

GameMsgHeader CKivCore::openPrompt(MsgCode code, uint16_t userId)
{
    // Each new prompt may be answered automatically once; without this reset autoAnswer would
    // return at once for good.
    autoAnswerQueued_ = false;
    // The remainder lies between 0 and 0xFFFE and so fits the 16-bit serial. Answers repeat it,
    // which ties them to this prompt.
    return prompt_.emplace(GameMsgHeader{code, static_cast<uint16_t>(randomInt31() % kSerialLimit), userId});
}

void CKivCore::sendPrompt(MsgCode code, const CKivCard& hand, int seconds)
{
    // The time travels as one byte, so settings above 255 seconds would be cut.
    send(GameMsgByte{openPrompt(code, hand.userId), static_cast<uint8_t>(seconds)}.build(), hand.userId);
}

int CKivCore::claimSeconds(const CKivCard& hand, int minimum) const
{
    float share = 1.0f;
    for (int request = 0; request < hand.requestCount; ++request)
        share *= kTimeLeftPerRequest;
    // With 10 claim seconds, two requests leave 4.4, cut to 4. Three leave 2.9, cut to 2, which a
    // minimum of 3 raises to 3.
    return std::max(static_cast<int>(share * settings.claimSeconds), minimum);
}
