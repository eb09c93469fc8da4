// Carries out what a player has decided on: a pass, a meld, a ready declaration or a win.

#include "rules/CKivCore.h"

#include <algorithm>
#include <utility>

namespace {

// A passed win bars the next until the player's coming discard; one passed on the own draw, until the discard after.
constexpr int kBarAfterDiscardWin = 1;
constexpr int kBarAfterSelfDraw = 2;

/// The tile at the far end of a chow that was named with one of its ends in the middle; 0 for any other.
Tile tileBeyondChow(const ActionTiles& named)
{
    // Named 4, 6, 5, the highest tile is in the middle and the result is 3, the other tile that 4
    // and 5 wait for. Named 5, 4, 6, it is 7. The rank limits keep the result inside the suit:
    // 1-2-3 has nothing below it and 7-8-9 nothing above.
    const auto [first, middle, last] = named;
    if (middle > first && middle > last && rankOf(middle) > 3)
        return middle - 3;
    if (middle < first && middle < last && rankOf(middle) < 7)
        return middle + 3;
    return Tiles::None;
}

// Sorts its own copy, so the order in which the player named the tiles survives in the caller.
ActionTiles ascending(ActionTiles tiles)
{
    std::ranges::sort(tiles);
    return tiles;
}

bool listsChow(const TileRow& chows, const ActionTiles& chow)
{
    // The row holds the chows end to end, three tiles each. Comparing only at every third place
    // keeps a run across two neighbours from matching, and both sides must be in ascending order.
    for (int place = 0; place < chows.size(); place += 3) {
        if (std::equal(chow.begin(), chow.end(), chows.begin() + place))
            return true;
    }
    return false;
}

} // namespace

// The kind must be on offer, since the first tiles are read without a check. Kinds without a
// choice give no tiles; their handlers work from the entry's own tile.
ActionTiles CKivCore::ClaimEntry::firstChoice(ActionKind kind) const
{
    if (kind == ActionKind::Chow)
        return {chows[0], chows[1], chows[2]};
    if (kind == ActionKind::Kong)
        return {plainTile(kongs.tiles[0])};
    return {};
}

void CKivCore::answerClaim(const std::string& text)
{
    GameMsgAction answer;
    ClaimEntry* entry = entryOf(prompt_->userId);
    // An unreadable answer, or a kind that is not on offer, leaves the prompt open for another
    // try. A pass is accepted whatever the entry offers.
    if (!entry || !answer.parse(text) || (answer.kind != ActionKind::Pass && !entry->kinds.has(answer.kind)))
        return;
    prompt_.reset();
    CKivCard* hand = requireHand(entry->userId, EngineError::NoActor);
    if (!hand)
        return;

    // A tile swap may have changed the hand since the prompt went out. The player is not barred for a win lost so.
    if (!claimHolds(*hand, *entry, answer.kind, answer.tiles)) {
        // With both win kinds gone, `offersWin` is false in `passClaim`, which then leaves
        // `passState` alone.
        entry->kinds.remove(ActionKind::WinOnDiscard);
        entry->kinds.remove(ActionKind::SelfDraw);
        answer.kind = ActionKind::Pass;
    }
    doAction(*hand, *entry, answer.kind, answer.tiles);
}

bool CKivCore::claimHolds(CKivCard& hand, const ClaimEntry& entry, ActionKind kind, const ActionTiles& tiles) const
{
    TileRow held = hand.concealedTiles();
    // On the opening turn the tile is already among the concealed ones, and adding it again would
    // count it twice.
    if (!table_.openingTurn)
        held.add(entry.tile);

    switch (kind) {
    case ActionKind::Chow:
        // The chow must have been offered, and its three tiles, the claimed one included, must
        // still be there.
        return listsChow(entry.chows, ascending(tiles)) && held.take({tiles[0], tiles[1], tiles[2]});
    case ActionKind::Pong:
        // Three with the claimed tile, so two from the hand.
        return held.count(entry.tile) >= 3;
    case ActionKind::Kong: {
        const Tile tile = plainTile(tiles[0]);
        // An added kong needs one tile, as the other three already lie in the pong. Any other kind
        // needs every copy at hand.
        const int needed = entry.kongs.kongType == KongType::Added ? 1 : kCopiesPerTile;
        return std::ranges::count(entry.kongs.tiles, tile, plainTile) > 0 && held.count(tile) >= needed;
    }
    case ActionKind::WinOnDiscard:
    case ActionKind::SelfDraw:
        return hand.checkWin(kind == ActionKind::SelfDraw, tileFromOutside(entry.tile)) >= 0;
    case ActionKind::Ready:
        return hand.checkListen(true);
    default:
        return true;
    }
}

void CKivCore::act(CKivCard& hand, const ClaimEntry& entry, ActionKind kind)
{
    doAction(hand, entry, kind, entry.firstChoice(kind));
}

void CKivCore::doAction(CKivCard& hand, ClaimEntry entry, ActionKind kind, const ActionTiles& tiles)
{
    if (kind == ActionKind::Pass) {
        passClaim(hand, entry);
        return;
    }
    // Cleared before the claim is carried out, because `claimKong` may open new entries for
    // robbing.
    entries_.clear();
    // The turn moves to the claimant first: `handAfterTurn` counts from this seat, for example
    // when a kong may be robbed.
    table_.turnSeat = hand.seatPosition;
    switch (kind) {
    case ActionKind::Chow:
        claimChow(hand, entry, tiles);
        break;
    case ActionKind::Pong:
        claimPong(hand, entry, tiles);
        break;
    case ActionKind::Kong:
        claimKong(hand, entry, plainTile(tiles[0]));
        break;
    case ActionKind::Ready: // Only an option request before the draw offers it this way.
        hand.setReady(true);
        announceAction(hand, entry.fromUser, kind);
        resumeAt(TurnState::Draw);
        break;
    default:
        claimWin(hand, entry, kind);
    }
}

void CKivCore::passClaim(CKivCard& hand, const ClaimEntry& entry)
{
    hand.robbingKong = false;
    if (entry.offersWin()) {
        hand.passState = entry.ownDraw ? kBarAfterSelfDraw : kBarAfterDiscardWin;
    } else if (entry.kinds.has(ActionKind::Pong)) {
        // Reached only when no win was on offer. The player right after the discarder is left out;
        // for anyone else the tile is remembered as a passed pong.
        const CKivCard* discarder = table_.handOf(entry.fromUser);
        if (discarder && hand.seatPosition != seatAfter(discarder->seatPosition))
            hand.passedPongTile = entry.tile;
    }
    closeEntry(entry.userId);
    // Goes back to `resolveClaims`, which takes the next open entry or, after a kong that nobody
    // robbed, draws the replacement.
    turnResult_ = TurnResult::ResolveClaims;
}

void CKivCore::claimChow(CKivCard& hand, const ClaimEntry& entry, const ActionTiles& tiles)
{
    ActionTiles shape = ascending(tiles);
    if (!hand.doChow(entry.tile, shape)) {
        sendError(EngineError::FalseMeld);
        return;
    }
    // Takes the tiles as the player named them, since the sorted shape no longer shows which one
    // stood in the middle. Claiming 6 as 4, 6, 5 bars 6 and 3.
    barredDiscards_ = {entry.tile, tileBeyondChow(tiles)};
    finishMeld(hand, entry, ActionKind::Chow, shape);
}

void CKivCore::claimPong(CKivCard& hand, const ClaimEntry& entry, ActionTiles tiles)
{
    if (!hand.doPong(entry.tile)) {
        sendError(EngineError::FalseMeld);
        return;
    }
    barredDiscards_ = {entry.tile, Tiles::None};
    tiles[0] = entry.tile;
    finishMeld(hand, entry, ActionKind::Pong, tiles);
}

void CKivCore::finishMeld(CKivCard& hand, const ClaimEntry& entry, ActionKind kind, const ActionTiles& tiles)
{
    // The claimed tile now belongs to the meld, so it must leave the discards.
    table_.discards.pop_back();
    // Melding with a win on offer counts as passing that win. Otherwise an earlier bar ends here.
    hand.passState = entry.kinds.has(ActionKind::WinOnDiscard) ? kBarAfterDiscardWin : 0;
    announceAction(hand, entry.fromUser, kind, tiles);
    // The claimed tile takes the place of a draw, so the turn goes straight on to the discard.
    resumeAt(TurnState::Discard);
}

void CKivCore::claimKong(CKivCard& hand, const ClaimEntry& entry, Tile tile)
{
    // The dealt hand already holds the tile; in any other turn it must be added before `doKong`
    // looks for its copies.
    if (!std::exchange(table_.openingTurn, false))
        hand.addCard(entry.tile);
    table_.drawnTile = Tiles::None;
    const Tile laid = hand.doKong(entry.kongs.kongType, entry.ownDraw, tile);
    if (laid == Tiles::None) {
        sendError(EngineError::FalseKong);
        return;
    }

    const bool concealed = isMarkedConcealed(laid);
    if (!entry.ownDraw)
        table_.discards.pop_back();
    // An open kong without a win on offer takes neither branch, and an earlier bar stays as it
    // was.
    if (entry.kinds.has(ActionKind::WinOnDiscard))
        hand.passState = kBarAfterDiscardWin;
    else if (concealed)
        hand.passState = 0;
    barredDiscards_ = {};
    announceAction(hand, entry.fromUser, ActionKind::Kong,
                   {laid, static_cast<Tile>(hand.lastKongKind), static_cast<Tile>(entry.kongs.kongType)});

    if (!concealed)
        offerRobbing(hand, tile);
    // Set even when nobody can rob: `resolveClaims` settles robbing wins first and then makes this
    // draw.
    kongDrawer_ = hand.userId;
    turnResult_ = TurnResult::ResolveClaims;
}

void CKivCore::offerRobbing(const CKivCard& kongHand, Tile tile)
{
    for (CKivCard& hand : table_.hands) {
        // `mayWin` is not asked here, so `computersNeverWin` does not keep a computer from robbing
        // a kong.
        if (&hand == &kongHand || hand.checkWin(false, tile) < 0)
            continue;
        hand.robbingKong = true;
        // The kong's owner stands as the source of the tile, which makes them the payer in
        // `claimWin`.
        entries_.push_back({hand.userId, kongHand.userId, tile});
        entries_.back().kinds.add(ActionKind::WinOnDiscard);
    }
}

void CKivCore::drawAfterKong(CKivCard& hand)
{
    // Reset before the draw, or the next `resolveClaims` would draw for the same kong again.
    kongDrawer_.reset();
    for (CKivCard& other : table_.hands)
        other.robbingKong = false;
    drawCard(hand, false);
}

void CKivCore::claimWin(CKivCard& hand, const ClaimEntry& entry, ActionKind kind)
{
    // A pending kong draw at this point means that the tile comes out of a kong. Taking the value
    // also cancels that draw.
    const bool robsKong = std::exchange(kongDrawer_, std::nullopt).has_value();
    if (kind == ActionKind::SelfDraw) {
        table_.drawnTile = Tiles::None;
        if (!win(kind, entry.tile, hand, nullptr))
            sendError(EngineError::FalseSelfDraw);
        return;
    }

    CKivCard* payer = table_.handOf(entry.fromUser);
    // The kong gives up its tile before `win` scores and settles.
    if (payer && robsKong)
        payer->yieldKongTile(entry.tile);
    if (!payer || !win(kind, entry.tile, hand, payer))
        sendError(EngineError::FalseWin);
    else if (!robsKong)
        table_.discards.pop_back();
}

void CKivCore::announceAction(const CKivCard& hand, uint16_t fromUser, ActionKind kind, const ActionTiles& tiles)
{
    send(GameMsgAction{{MsgCode::ActionDone, 0, hand.userId}, fromUser, kind, tiles}.build());
}
