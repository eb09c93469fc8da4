// The end of a hand: the win, the payments, the reveal, and who deals next.

#include "rules/CKivCore.h"

#include <algorithm>

namespace {

constexpr int kNorthRound = 4;
constexpr int kRoundCodesPerWind = 10;

// Tells who owes the winner, going by the role that assignRoles gave the hand, so it means nothing
// for the present win until that has run.
bool pays(const CKivCard& hand)
{
    return isPayer(hand.resultRole);
}

/// What a dealer pays on top of the winner's tai.
int dealerTai(int streak)
{
    // A streak of 0 adds nothing, so the same sum serves payers who are not the dealer. A streak
    // of 1 costs the plain dealer tai; from 2 on the streak pattern sets the amount.
    if (streak <= 0)
        return 0;
    return streak == 1 ? styleOf(Pattern::DealerPays).tai : streakTai(Pattern::DealerStreak, streak);
}

GameMsgResult::Player resultRow(const CKivCard& hand, int32_t amount, int tai)
{
    return {hand.userId, hand.resultRole, amount, hand.points, static_cast<uint8_t>(tai)};
}

void showWinningHand(GameMsgResult& result, const CKivCard& winner)
{
    // Concealed kongs are shown as exposed ones. Only the copy in the result changes; the winner's
    // own meld kinds stay as they are.
    std::ranges::replace_copy(winner.meldKinds, result.meldKinds.begin(), MeldKind::ConcealedKong,
                              MeldKind::ExposedKong);
    std::ranges::transform(winner.tiles, result.tiles.begin(), plainTile);
    result.flowers = winner.flowers;
    result.patterns = winner.bestPatterns;
}

} // namespace

bool CKivCore::win(ActionKind kind, Tile tile, CKivCard& winner, const CKivCard* payer)
{
    // Both flower wins skip the hand check, because the tiles need not form a winning hand. Any
    // other kind is refused when checkWin gives a negative number, before roles, points or
    // messages are touched.
    const bool withFlowers = kind == ActionKind::EightFlowers || kind == ActionKind::RobbedFlower;
    if (!withFlowers && winner.checkWin(kind == ActionKind::SelfDraw, tileFromOutside(tile)) < 0)
        return false;

    // The order matters: settle picks the payers by role, and scoreWin hands over the winning
    // tile, which has to be there before revealHands and showWinningHand copy the hand.
    assignRoles(winner, payer);
    const int tai = scoreWin(kind, tile, winner);
    announceAction(winner, payer ? payer->userId : 0, kind, {tile});
    revealHands();

    GameMsgResult result = settle(winner, tai);
    // The settled result carries no header yet. Opening the prompt supplies one with a fresh
    // serial, addressed to user 0 and so to no single player.
    result.header = openPrompt(MsgCode::Result, 0);
    showWinningHand(result, winner);
    passTheDeal(winner);
    send(result.build());
    return true;
}

void CKivCore::assignRoles(CKivCard& winner, const CKivCard* payer)
{
    // Cleared first, since the value of an earlier win would otherwise stay. It remains 0 when the
    // dealer wins, or when somebody else discarded and the dealer pays nothing.
    winner.payingDealerStreak = 0;
    for (CKivCard& hand : table_.hands) {
        if (&hand == &winner)
            hand.resultRole = payer ? ResultRole::WonOnDiscard : ResultRole::SelfDrawn;
        else if (!payer)
            hand.resultRole = ResultRole::PaysSelfDraw;
        else
            hand.resultRole = &hand == payer ? ResultRole::Discarder : ResultRole::Uninvolved;

        if (pays(hand) && hand.dealerStreak > 0)
            winner.payingDealerStreak = hand.dealerStreak;
    }
}

/// Also gives the winner the winning tile.
int CKivCore::scoreWin(ActionKind kind, Tile tile, CKivCard& winner)
{
    winner.winTile = tile;
    // Flower wins are worth a fixed tai and return here, without counting waits or scoring the
    // tiles.
    if (kind == ActionKind::EightFlowers)
        return styleOf(Pattern::EightFlowers).tai;
    if (kind == ActionKind::RobbedFlower) {
        winner.addFlower(tile);
        return styleOf(Pattern::RobbedFlower).tai;
    }
    // The waits must be counted while the winning tile is still outside the hand, so this comes
    // before addCard below.
    winner.checkListen(true);
    winner.winWaitCount = winner.waits.size();
    winner.scoreCandidates = true;
    const int tai = winner.checkWin(kind == ActionKind::SelfDraw, tileFromOutside(tile));
    // On the opening turn the tile is already among the hand's tiles, and adding it would give the
    // winner one too many.
    if (!table_.openingTurn)
        winner.addCard(tile);
    return tai;
}

// Fills the rows in a fixed order: winner, payers, then those not involved. The winner's row is
// written after the payers', because the gain is the sum of what they really paid.
GameMsgResult CKivCore::settle(CKivCard& winner, int tai)
{
    GameMsgResult result{
        .seconds = settings.resultSeconds, .baseStake = baseStake.toUInt(), .taiStake = taiStake.toUInt()};
    auto row = result.players.begin() + 1;
    // Added up in 64 bits, so that several large payments cannot overflow while they are summed.
    int64_t total = 0;
    for (CKivCard& hand : table_.hands) {
        if (pays(hand)) {
            *row = collectPayment(hand, tai);
            total += row++->amount;
        }
    }
    const auto won = static_cast<int32_t>(total);
    result.winnerGain = changePoints(winner, won);
    result.players.front() = resultRow(winner, won, tai);

    // Streaks of the others are cleared only now, after collectPayment has charged for them. A
    // winning dealer keeps the streak.
    for (CKivCard& hand : table_.hands) {
        if (hand.resultRole == ResultRole::Uninvolved)
            *row++ = resultRow(hand, 0, 0);
        if (&hand != &winner)
            hand.dealerStreak = 0;
    }
    return result;
}

GameMsgResult::Player CKivCore::collectPayment(CKivCard& payer, int winnerTai)
{
    const int tai = winnerTai + dealerTai(payer.dealerStreak);
    // With a base stake of 100, a tai stake of 20 and 5 tai in all, 200 is due.
    const int32_t due = (baseStake + taiStake * tai).toInt();
    const uint64_t pointsBefore = payer.points;
    changePoints(payer, -due);
    // A payer left with nothing is shown as paying what was there before: 150 points against 200
    // due gives a row of 150, and the winner is credited with 150 as well.
    const bool ruined = due != 0 && payer.points == 0;
    return resultRow(payer, ruined ? static_cast<int32_t>(pointsBefore) : due, tai);
}

/// Returns what the session callback leaves in `out`.
int32_t CKivCore::changePoints(CKivCard& hand, int32_t change)
{
    if (change == 0)
        return 0;
    if (!sessionCallback_) {
        // Points are unsigned, so a loss is compared with them before it is subtracted; going
        // below zero would wrap round to a huge number. The change is negated in 64 bits, as the
        // lowest 32-bit value has no positive counterpart.
        const bool ruined = change < 0 && static_cast<uint64_t>(-int64_t{change}) >= hand.points;
        hand.points = ruined ? 0 : hand.points + change;
        return 0;
    }
    const auto humans = kSeatCount - std::ranges::count_if(table_.hands, isComputer, &CKivCard::userId);
    SESSION_INFO info{.userId = hand.userId,
                      .points = hand.points,
                      .joinValue = hand.joinValue,
                      .change = change,
                      .role = hand.resultRole,
                      .humans = static_cast<uint8_t>(humans)};
    // With a callback, the session decides the new points; whatever it leaves in the record
    // replaces the hand's own figure.
    sessionCallback_(&info);
    hand.points = info.points;
    return info.out;
}

void CKivCore::passTheDeal(const CKivCard& winner)
{
    // A winning dealer deals again and the round code stays. A drawn hand does not come through
    // here, so it does not move the code either.
    const int dealerSeat = dealerSeatOf(table_.roundCode);
    if (winner.seatPosition == dealerSeat)
        return;
    const bool lastDealerOfRound = dealerSeat == kSeatCount - 1;
    // The next dealer is one code further. After the last seat the step fills up the ten: from
    // seat 3 it adds 7, so 13 becomes 20, the first dealer of the next wind.
    table_.roundCode += lastDealerOfRound ? kRoundCodesPerWind - dealerSeat : 1;
    sessionEnded_ = roundWindOf(table_.roundCode) > kNorthRound;
}

void CKivCore::revealHands() const
{
    GameMsgWinHand reveal{{MsgCode::Reveal}, table_.wall.remainingTiles()};
    std::ranges::transform(table_.hands, reveal.players.begin(), [](const CKivCard& hand) {
        return GameMsgWinHand::Player{hand.userId, hand.meldKinds, {hand.allTiles().begin(), hand.allTiles().end()}};
    });
    send(reveal.build());
}

void CKivCore::endAsDrawn(DrawnHandKind kind, uint16_t userId)
{
    // A drawn hand opens no result prompt: the tiles are shown and play goes straight on, with no
    // payment.
    send(GameMsgUserValue{{MsgCode::DrawnHand}, userId, static_cast<uint8_t>(kind)}.build());
    revealHands();
    continueRound();
}

void CKivCore::continueRound()
{
    // The old prompt is dropped on both paths, so that it is no longer open when the next hand or
    // the new seating begins.
    prompt_.reset();
    if (!sessionEnded_) {
        beginNextHand();
        return;
    }
    send(GameMsgHeader{MsgCode::NewSession}.build());
    queueMessage(GameMsgHeader{MsgCode::BeginSeating}.build());
}
