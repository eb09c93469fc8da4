// Who may claim what, and who is asked first.

#include "rules/CKivCore.h"

#include <algorithm>

namespace {

constexpr int kMinClaimSeconds = 5;
/// Counted from the discarder: the player opposite, the one before, the one after. Only the last may chow.
constexpr int kClaimOrder[] = {2, 3, 1};
// Tried in this order after `pruneClaim` has struck what the computer does not want, so the first
// kind still on offer is taken.
constexpr ActionKind kComputerPreference[] = {ActionKind::Chow, ActionKind::Kong, ActionKind::Pong};

GameMsgClaimOptions::Option makeOption(ActionKind kind, const TileRow& tiles, int tilesPerChoice)
{
    // The number of choices, not of tiles: six chow tiles make two choices, two kong tiles also
    // make two.
    GameMsgClaimOptions::Option option{kind, static_cast<uint8_t>(tiles.size() / tilesPerChoice)};
    std::copy_n(tiles.begin(), std::min<size_t>(tiles.size(), option.tiles.size()), option.tiles.begin());
    return option;
}

} // namespace

// Keeps the list and the kind in step, so that Kong is on offer exactly when there is a tile to
// name. `firstChoice` relies on this, and `pruneClaim` and `reviseClaimPrompt` call it again with
// shorter lists.
void CKivCore::ClaimEntry::offerKongs(const ClaimChoices& choices)
{
    kongs = choices;
    if (kongs.tiles.empty())
        kinds.remove(ActionKind::Kong);
    else
        kinds.add(ActionKind::Kong);
}

void CKivCore::ClaimEntry::offerChows(const TileRow& choices)
{
    chows = choices;
    if (chows.empty())
        kinds.remove(ActionKind::Chow);
    else
        kinds.add(ActionKind::Chow);
}

void CKivCore::offerOwnOptions(CKivCard& hand)
{
    ClaimEntry entry{hand.userId, hand.userId, table_.drawnTile, true};
    // Kongs with the drawn tile are looked for first, and those that the hand makes by itself only
    // if there are none. An entry has room for one kong type, so the two results are not mixed. On
    // the opening turn no tile stands apart from the hand, and only the second search runs.
    if (!table_.openingTurn)
        entry.offerKongs(hand.getClaimOptions(ClaimQuery::Kong, entry.tile, true));
    if (entry.kinds.empty())
        entry.offerKongs(hand.getClaimOptions(ClaimQuery::Kong));
    if (mayWin(hand) && hand.checkWin(true, tileFromOutside(entry.tile)) >= 0)
        entry.kinds.add(ActionKind::SelfDraw);

    if (!entry.kinds.empty())
        entries_.push_back(entry);
    // The open options are settled first; when nothing comes of them, the turn goes on with the
    // discard.
    resumeAt(TurnState::Discard, TurnResult::ResolveClaims);
}

void CKivCore::collectClaims()
{
    // Entries are asked from the front, so the player who may chow comes after the two who can
    // only pong or kong. The turn seat must still be the discarder's here.
    for (int steps : kClaimOrder) {
        CKivCard* hand = handAfterTurn(steps);
        if (!hand)
            return;
        if (const ClaimEntry entry = claimsOnDiscard(*hand, steps == 1); !entry.kinds.empty())
            entries_.push_back(entry);
    }
    resumeAt(TurnState::NextSeat, TurnResult::ResolveClaims);
}

CKivCore::ClaimEntry CKivCore::claimsOnDiscard(CKivCard& hand, bool mayChow) const
{
    const Tile tile = table_.discards.empty() ? Tiles::None : table_.discards.back();
    ClaimEntry entry{hand.userId, lastDiscarder_, tile};
    entry.offerKongs(hand.getClaimOptions(ClaimQuery::Kong, tile));
    if (mayChow)
        entry.offerChows(hand.getClaimOptions(ClaimQuery::Chow, tile).tiles);
    // A pong leaves nothing to choose, so only its kind is noted.
    if (!hand.getClaimOptions(ClaimQuery::Pong, tile).tiles.empty())
        entry.kinds.add(ActionKind::Pong);
    if (mayWin(hand) && hand.checkWin(false, tile) >= 0)
        entry.kinds.add(ActionKind::WinOnDiscard);
    return entry;
}

/// A human's barred win is found all the same, so that they can be told why it is not offered.
bool CKivCore::mayWin(const CKivCard& hand) const
{
    return !isComputer(hand.userId) || (!settings.computersNeverWin && hand.passState <= 0);
}

/// Takes one decision; the turn loop comes back here while claims stay open.
void CKivCore::resolveClaims()
{
    // True also after an error, so nothing further is decided in this step.
    if (resolveWins())
        return;
    // Reached only when no robbing win is left to decide, so the replacement tile is not drawn
    // while a human is still thinking about one.
    if (kongDrawer_) {
        if (CKivCard* hand = requireHand(*kongDrawer_, EngineError::NoKongDrawer))
            drawAfterKong(*hand);
        return;
    }

    for (; !entries_.empty(); entries_.erase(entries_.begin())) {
        ClaimEntry& entry = entries_.front();
        CKivCard* hand = requireHand(entry.userId, EngineError::NoClaimant);
        if (!hand)
            return;
        if (!isComputer(entry.userId)) {
            // The entry stays in the list while the prompt is open; `answerClaim` looks it up
            // there by user id.
            sendClaimPrompt(*hand, entry);
            return;
        }
        pruneClaim(*hand, entry);
        for (ActionKind kind : kComputerPreference) {
            if (entry.kinds.has(kind)) {
                // The action clears the entries, so `entry` is no longer valid afterwards and the
                // loop must be left at once.
                act(*hand, entry, kind);
                return;
            }
        }
    }
    // The turn machine goes on from the state set earlier: the discard after an own draw, the next
    // seat after a discard.
    turnResult_ = TurnResult::Advance;
}

/// Wins go before every other claim, in the order of play. False when nobody has one to decide on.
bool CKivCore::resolveWins()
{
    // Begins with the seat after the turn seat and ends with the turn seat itself, which is where
    // a win on the own draw is found.
    for (int steps = 1; steps <= kSeatCount; ++steps) {
        CKivCard* hand = handAfterTurn(steps);
        if (!hand)
            return true;
        ClaimEntry* entry = entryOf(hand->userId);
        if (!entry || !entry->offersWin())
            continue;

        if (isComputer(hand->userId)) {
            if (entry->kinds.has(ActionKind::SelfDraw))
                act(*hand, *entry, ActionKind::SelfDraw);
            else
                act(*hand, *entry, computerTakesWin(*entry) ? ActionKind::WinOnDiscard : ActionKind::Pass);
            return true;
        }
        if (hand->passState <= 0) {
            sendClaimPrompt(*hand, *entry);
            return true;
        }
        // A barred human loses the win but keeps the other claims, which `resolveClaims` still
        // offers. As the win kinds are gone, the notice is not repeated when the loop comes back
        // here.
        entry->kinds.remove(ActionKind::WinOnDiscard);
        entry->kinds.remove(ActionKind::SelfDraw);
        if (entry->kinds.empty())
            closeEntry(hand->userId);
        // Takes the user id from the hand, because `entry` may just have been erased.
        send(GameMsgHeader{MsgCode::WinBarred, 0, hand->userId}.build(), hand->userId);
    }
    return false;
}

/// While another player is on a long run as dealer, a computer wins only from that player.
bool CKivCore::computerTakesWin(const ClaimEntry& entry) const
{
    for (const CKivCard& hand : table_.hands) {
        // With a limit of 2 and another player at a streak of 3, a discard from anyone but that
        // player is passed. `beginNextHand` counts the hand in play too, so at a limit of 0 the
        // rule holds from the first hand of a session. The computer's own streak does not matter.
        if (hand.userId != entry.userId && hand.dealerStreak > settings.streakLimit)
            return hand.userId == entry.fromUser;
    }
    return true;
}

void CKivCore::describeClaims(const ClaimEntry& entry, GameMsgClaimOptions& message)
{
    message.kinds = entry.kinds;
    // `reviseClaimPrompt` hands in a copy of the sent message, which still carries the old
    // options.
    message.options.clear();
    if (entry.kinds.has(ActionKind::Kong))
        message.options.push_back(makeOption(ActionKind::Kong, entry.kongs.tiles, 1));
    if (entry.kinds.has(ActionKind::Chow))
        message.options.push_back(makeOption(ActionKind::Chow, entry.chows, 3));
}

void CKivCore::sendClaimPrompt(const CKivCard& hand, const ClaimEntry& entry)
{
    GameMsgClaimOptions message{openPrompt(MsgCode::ClaimPrompt, hand.userId),
                                static_cast<uint8_t>(claimSeconds(hand, kMinClaimSeconds))};
    describeClaims(entry, message);
    send(message.build(), hand.userId);
}

GameMsgClaimOptions CKivCore::reviseClaimPrompt(const GameMsgClaimOptions& sent)
{
    CKivCard* hand = table_.handOf(sent.header.userId);
    ClaimEntry* entry = entryOf(sent.header.userId);
    // The serial ties the message to the prompt that is open now; a message from an earlier one
    // must not change the current entry.
    if (!hand || !entry || !prompt_ || prompt_->serial != sent.header.serial)
        return sent;
    const auto holds = [&](ActionKind kind, const ActionTiles& tiles = {}) {
        return claimHolds(*hand, *entry, kind, tiles);
    };

    // The shorter lists are built apart from the entry, because `claimHolds` checks each choice
    // against the entry's own lists and kong type.
    ClaimChoices kongs{.kongType = entry->kongs.kongType};
    for (Tile tile : entry->kongs.tiles) {
        if (holds(ActionKind::Kong, {tile}))
            kongs.tiles.add(tile);
    }
    TileRow chows;
    for (int place = 0; place + 2 < entry->chows.size(); place += 3) {
        const ActionTiles chow{entry->chows[place], entry->chows[place + 1], entry->chows[place + 2]};
        if (holds(ActionKind::Chow, chow))
            std::ranges::for_each(chow, [&](Tile tile) { chows.add(tile); });
    }
    entry->offerKongs(kongs);
    entry->offerChows(chows);
    for (ActionKind kind : {ActionKind::Pong, ActionKind::WinOnDiscard, ActionKind::SelfDraw}) {
        if (entry->kinds.has(kind) && !holds(kind))
            entry->kinds.remove(kind);
    }

    // Keeps the header with its serial, so an answer to the revised prompt still belongs to the
    // open one. If no kind is left the prompt stays open, and a pass is the answer it accepts.
    GameMsgClaimOptions revised = sent;
    describeClaims(*entry, revised);
    return revised;
}

/// Strikes out the chows, the pong and the kongs that the computer player does not want.
void CKivCore::pruneClaim(const CKivCard& hand, ClaimEntry& entry) const
{
    ClaimChoices kongs{.kongType = entry.kongs.kongType};
    for (Tile tile : entry.kongs.tiles) {
        // A score of 0 means that the computer does not want the claim. The tile is scored without
        // its mark but kept in the list as it was.
        if (computer_.scoreClaim(hand, ActionKind::Kong, plainTile(tile)) != 0)
            kongs.tiles.add(tile);
    }
    entry.offerKongs(kongs);

    if (entry.kinds.has(ActionKind::Pong) && computer_.scoreClaim(hand, ActionKind::Pong, entry.tile) == 0)
        entry.kinds.remove(ActionKind::Pong);

    TileRow chows;
    for (int place = 0; place < entry.chows.size(); ++place) {
        const Tile lowest = entry.chows[place];
        // Only every third place starts a chow. The last argument is the claimed tile's place in
        // it: for 5 in 3-4-5 it is 5 - 3 = 2, in 5-6-7 it is 0.
        if (place % 3 == 0 && computer_.scoreClaim(hand, ActionKind::Chow, entry.tile, entry.tile - lowest) != 0) {
            for (int step = 0; step < 3; ++step)
                chows.add(lowest + step);
        }
    }
    entry.offerChows(chows);
}

/// The hand that many seats after the one whose turn it is; an empty seat is an error.
CKivCard* CKivCore::handAfterTurn(int steps)
{
    CKivCard* hand = table_.handAt(seatAfter(table_.turnSeat, steps));
    if (!hand)
        sendError(EngineError::EmptySeat);
    return hand;
}

CKivCore::ClaimEntry* CKivCore::entryOf(uint16_t userId)
{
    // The pointer leads into the vector, so it is good only until an entry is added or erased.
    const auto found = std::ranges::find(entries_, userId, &ClaimEntry::userId);
    return found != entries_.end() ? &*found : nullptr;
}

void CKivCore::closeEntry(uint16_t userId)
{
    std::erase_if(entries_, [userId](const ClaimEntry& entry) { return entry.userId == userId; });
}
