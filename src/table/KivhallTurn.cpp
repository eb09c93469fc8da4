// The play-out of a turn: the draw, its flowers, the discard, and the prompts that wait for the player.

#include "foundation/core/Function.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

#include <algorithm>
#include <utility>

namespace {

/// After a draw and after a discard.
constexpr float kTilePause = 0.2f;
// The longest round trips of a draw that count as the best and as a fair signal.
constexpr int64_t kBestSignalMillis = 1600;
constexpr int64_t kFairSignalMillis = 2400;

} // namespace

void Kivhall::showTurn(uint16_t userId)
{
    seats.showArrow(userId);
    boxInfo_.setTurn(seats.info.getSeat(userId), 0);
}

// The box gets the same number of seconds as the timer. It gets 0 offline, for a computer or while
// no limit is known.
void Kivhall::startSeatCountdown(uint16_t userId)
{
    const uint8_t seat = seats.info.getSeat(userId);
    if (maxDiscardSeconds_ != 0 && !OnlineState::offlineMode && !isComputer(userId))
        timer_.showCountDown(maxDiscardSeconds_, seat);
    else
        maxDiscardSeconds_ = 0;
    boxInfo_.setTurn(seat, maxDiscardSeconds_);
}

/// Only a human's tiles hop, and only one player's at a time; user 0 stops them.
void Kivhall::markThinking(uint16_t userId)
{
    // The hopping must stop before drawnUser_ is overwritten, since that field is the only record
    // here of whose tiles are moving.
    if (CardBase* view = drawnUser_ != kNoUser ? seats.getCardView(drawnUser_) : nullptr)
        view->showAnim(false);
    drawnUser_ = isComputer(userId) ? kNoUser : userId;
    if (CardBase* view = drawnUser_ != kNoUser ? seats.getCardView(drawnUser_) : nullptr)
        view->showAnim(true);
}

/// Shows a hand that has changed, the own one sorted.
void Kivhall::tidyHand(uint16_t userId)
{
    // Sorting comes before the refresh, so that the new order is what gets drawn.
    if (userId == ownUserId())
        ownHand().sortCards();
    if (CardBase* view = seats.getCardView(userId))
        view->refresh(HandMode::Standing);
}

/// An opponent's tiles are only counted.
void Kivhall::addToHand(uint16_t userId, Tile tile)
{
    if (userId == ownUserId())
        ownHand().getCard(tile, false);
    else if (CardBase* view = seats.getCardView(userId))
        view->incCount();
}

void Kivhall::removeFromHand(uint16_t userId, Tile tile)
{
    if (userId == ownUserId())
        ownHand().removeCard(tile);
    else if (CardBase* view = seats.getCardView(userId))
        view->decCount();
}

// The draw is answered at once without asking the player. The own tile leaves the wall here and
// not in playTileDrawn, so it is taken from the front only once.
Kivhall::Hold Kivhall::playDrawPrompt(const GameMsgHeader& prompt)
{
    promptSerial_ = prompt.serial;
    showTurn(prompt.userId);
    if (prompt.userId == ownUserId()) {
        // Offline no start is noted, and measureSignal then leaves the signal as it is.
        if (!OnlineState::offlineMode)
            rttStart_ = Function::nowMillis();
        wall_.takeFront(1);
        sendMessage(GameMsgByte{answer(MsgCode::Draw), seats.info.getSignal(ownUserId())}.build());
    }
    return Hold::Released;
}

Kivhall::Hold Kivhall::playActing(const GameMsgHeader& header)
{
    seats.showArrow(header.userId);
    if (header.userId == ownUserId()) {
        wall_.takeFront(1);
        seats.hidePutCard();
    }
    return Hold::Released;
}

// The second byte tells the end of the wall: 0 is the back, anything else the front. An own tile
// goes on to drawOwnTile, with no countdown started here.
Kivhall::Hold Kivhall::playTileDrawn(const GameMsgBytePair& message)
{
    const uint16_t userId = message.header.userId;
    const bool fromFront = message.second != 0;
    seats.showArrow(userId);
    seats.playEffect(SOUNDID::TilePut);
    if (!fromFront)
        wall_.takeBack();
    // The own tile has left the front of the wall when it was asked for.
    if (userId == ownUserId())
        return drawOwnTile(message.first);

    if (fromFront)
        wall_.takeFront(1);
    addToHand(userId, message.first);
    tidyHand(userId);
    if (!isComputer(userId))
        markThinking(userId);
    startSeatCountdown(userId);
    return releaseAfter(kTilePause);
}

// A listening hand takes the tile in its own way and keeps the hold, with no release scheduled
// here. Otherwise the hand is redrawn and the hold ends after the usual pause.
Kivhall::Hold Kivhall::drawOwnTile(Tile tile)
{
    seats.hidePutCard();
    measureSignal();
    const bool listening = seats.isListening(ownUserId());
    ownHand().getCard(tile, listening);
    if (listening)
        return Hold::Kept;
    ownHand().refresh(HandMode::Standing);
    return releaseAfter(kTilePause);
}

void Kivhall::measureSignal()
{
    // The start is used up by reading it, so a later draw that was not asked for is never timed
    // from an old request.
    const std::optional<int64_t> start = std::exchange(rttStart_, std::nullopt);
    if (!start)
        return;
    // With these limits 1600 ms still gives the best signal, 2000 ms gives 1 and 2401 ms gives 0.
    const int64_t roundTrip = Function::nowMillis() - *start;
    seats.info.setSignal(ownUserId(), roundTrip <= kBestSignalMillis   ? kBestSignal
                                      : roundTrip <= kFairSignalMillis ? 1
                                                                       : 0);
}

// Two steps take turns for each flower: showDrawnFlower puts it into the hand, and 0.3 s later
// setFlowerAside lays it out and moves on to the next index 0.5 s after that. Two flowers
// therefore hold the pump for about 0.5 + 2 × 0.8 = 2.1 s. An empty list releases it after the
// first half second.
Kivhall::Hold Kivhall::playDrawnFlowers(const GameMsgFlowers& message)
{
    showTurn(message.header.userId);
    // Every step carries its own copy of the message, because the reference ends with the call
    // that scheduled it.
    scheduleStep(0.5f, [this, message] { showDrawnFlower(message, 0); });
    return Hold::Kept;
}

void Kivhall::showDrawnFlower(const GameMsgFlowers& message, size_t index)
{
    if (index == message.entries.size()) {
        releaseHold();
        return;
    }
    const uint16_t userId = message.header.userId;
    seats.playEffect(SOUNDID::TilePut);
    seats.showActionWord(userId, ActionWord::Flower);
    showTurn(userId);
    addToHand(userId, message.entries[index].tile);
    tidyHand(userId);
    scheduleStep(0.3f, [this, message, index] { setFlowerAside(message, index); });
}

void Kivhall::setFlowerAside(const GameMsgFlowers& message, size_t index)
{
    const uint16_t userId = message.header.userId;
    const Tile flower = message.entries[index].tile;
    // The flower leaves the hand before it joins the flowers, so it is not counted in both places
    // when tidyHand redraws.
    removeFromHand(userId, flower);
    if (CardBase* view = seats.getCardView(userId))
        view->addFlower(flower, true);
    tidyHand(userId);
    seats.playVoice(userId, index == 0 ? SOUNDID::Flower : SOUNDID::AnotherFlower);
    // Each flower costs one tile from the back of the wall.
    wall_.takeBack();
    scheduleStep(0.5f, [this, message, index] { showDrawnFlower(message, index + 1); });
}

Kivhall::Hold Kivhall::playDiscardPrompt(const GameMsgByte& prompt)
{
    const uint16_t userId = prompt.header.userId;
    const uint8_t seconds = prompt.value;
    // Set for every prompt and cleared when showDiscard shows an own tile. playHumanDiscard uses
    // it to tell whether the own discard still has to be shown.
    discardUnplayed_ = true;
    promptSerial_ = prompt.header.serial;
    seats.showArrow(userId);
    if (userId != ownUserId()) {
        startSeatCountdown(userId);
        // The pump must go on here, since another player's discard comes as a later message.
        return Hold::Released;
    }

    pendingAction_ = WACTION::Discard;
    // Keeps the longest time seen so far: 10 seconds followed by 15 and 10 gives 15.
    // startSeatCountdown uses it for the other players and may set it back to 0.
    maxDiscardSeconds_ = std::max(maxDiscardSeconds_, seconds);
    if (autoPlay_ || seats.isListening(userId)) {
        // Automatic play and a listening hand leave no choice, so the prompt is handled as if its
        // time had run out.
        onActionTimeout(WACTION::Discard);
        boxInfo_.setTurn(ViewSeat::Own, 0);
    } else {
        showMenuCorner(false);
        ownHand().setPlayable(true);
        timer_.showPutCardTimer(seconds, WACTION::Discard);
        boxInfo_.setTurn(ViewSeat::Own, seconds);
    }
    return Hold::Kept;
}

// The server's word on a tile that a human has discarded. For the own user it mostly confirms what
// is already on the table, and showing it again would add the tile to the discards twice.
Kivhall::Hold Kivhall::playHumanDiscard(const GameMsgByte& message)
{
    const uint16_t userId = message.header.userId;
    markThinking(kNoUser);
    // What the player has put by hand lies on the table already.
    if (userId != ownUserId() || discardUnplayed_)
        showDiscard(userId, message.value);
    timer_.hideCountDown();
    boxInfo_.setTurn(ViewSeat::None, 0);
    return releaseAfter(kTilePause);
}

/// Also a human's, made by the server when the time ran out or the player plays automatically.
Kivhall::Hold Kivhall::playComputerDiscard(const GameMsgByte& message)
{
    markThinking(kNoUser);
    showDiscard(message.header.userId, message.value);
    showTurn(message.header.userId);
    return releaseAfter(kTilePause);
}

// Moves a tile from a hand to the discards for every kind of player. For the own user it also ends
// the turn: the hand is locked, the menu corner returns and discardUnplayed_ is cleared.
void Kivhall::showDiscard(uint16_t userId, Tile tile)
{
    ax::Vec2 from;
    if (userId == ownUserId()) {
        // The position must be read while the tile is still in the hand, as removeFromHand takes
        // it out below. For other players it stays at zero.
        from = ownHand().getCardPosition(tile);
        ownHand().setPlayable(false);
        showMenuCorner(true);
        discardUnplayed_ = false;
    }
    seats.playVoice(userId, tileSound(tile));
    ocean_.addCard(tile, true);
    seats.showPutCard(userId, tile, from);
    seats.showArrow(userId);
    removeFromHand(userId, tile);
    tidyHand(userId);
}

Kivhall::Hold Kivhall::playReadyOffer(const GameMsgByte& offer)
{
    if (autoPlay_) {
        // The serial comes straight from the offer, because promptSerial_ has not been set on this
        // path.
        sendMessage(GameMsgHeader{MsgCode::AutoAnswer, offer.header.serial, ownUserId()}.build());
        return Hold::Released;
    }
    if (offer.header.userId != ownUserId())
        return Hold::Released;
    // The offer is turned into a claim with one kind, so that it shares the buttons, the time
    // limit and the pending state of other claims.
    askForClaim({.header = offer.header, .seconds = offer.value, .kinds = {static_cast<uint8_t>(ActionKind::Ready)}});
    showListenHint();
    return Hold::Kept;
}

void Kivhall::showListenHint()
{
    HandSlots tiles;
    FlowerSlots flowers;
    MeldKinds melds;
    ownHand().getCards(tiles, flowers, melds);
    TileRow waits;
    // A hand that waits for nothing gets no hint, but the offer itself stays open.
    if (!CKivCard::getListenCards(melds, flowers, tiles, waits))
        return;
    std::vector<Tile> ascending(waits.begin(), waits.end());
    std::ranges::sort(ascending);
    seats.misc.showWaitSelection(ascending);
}

Kivhall::Hold Kivhall::playClaimPrompt(const GameMsgClaimOptions& received)
{
    if (received.header.userId != ownUserId())
        return Hold::Released;
    // Stored before any of the answers below is built, including the automatic one.
    promptSerial_ = received.header.serial;
    // The rules may have sent the prompt before the swap changed the hand.
    const GameMsgClaimOptions prompt = swapUsed_ ? core.reviseClaimPrompt(received) : received;

    if (autoPlay_) {
        sendMessage(answer(MsgCode::AutoAnswer).build());
        boxInfo_.setTurn(ViewSeat::Own, 0);
        return Hold::Released;
    }
    // The revision can take away every kind. An answer without an action is then sent at once, so
    // the player never sees an empty choice.
    if (swapUsed_ && prompt.kinds.empty()) {
        sendMessage(GameMsgAction{answer(MsgCode::Claim)}.build());
        return Hold::Released;
    }
    askForClaim(prompt);
    return Hold::Kept;
}

void Kivhall::askForClaim(const GameMsgClaimOptions& prompt)
{
    // While the player chooses, a worker decodes the show that a win would need at once.
    if (prompt.kinds.has(ActionKind::WinOnDiscard) || prompt.kinds.has(ActionKind::SelfDraw))
        preloadWinShow();
    // The offer, its serial and the pending action are in place before the buttons appear, so a
    // choice finds them ready. For a ready offer this is the first time that the serial is stored.
    offer_ = prompt;
    promptSerial_ = prompt.header.serial;
    pendingAction_ = WACTION::Claim;
    seats.playEffect(SOUNDID::ClaimOffered);
    selection_.showActionButton(prompt.kinds, prompt.seconds);
    boxInfo_.setTurn(ViewSeat::Own, prompt.seconds);
}

Kivhall::Hold Kivhall::playTurnSignal(const GameMsgUserState& message)
{
    showTurn(message.userId);
    seats.info.setSignal(message.userId, message.state);
    return releaseAfter(0.5f);
}
