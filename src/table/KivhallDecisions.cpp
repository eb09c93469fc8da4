// The player's answers to prompts, and those that the table gives for a player who is silent or on auto-play.

#include "foundation/Language.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"

#include <algorithm>

namespace {

// Online, by the countdowns in a row that ran out.
constexpr int kIdleWarning = 2;
// The third countdown in a row to run out: warnIdlePlayer then posts AutoPlayOn, one step after
// the plain warning.
constexpr int kIdleAutoPlay = 3;
/// Past both warnings, so that neither comes again.
constexpr int kIdleForGood = 10;

// The button carries this name so that startAutoPlay and stopAutoPlay can find and remove it
// without keeping a pointer.
constexpr std::string_view kCancelAutoName = "auto";
// One chow choice takes this many entries in an option's tile list; a kong choice takes one.
constexpr int kChowSize = 3;

} // namespace

/// False when the table is not waiting for that decision: the answer is a second one, or comes too late.
bool Kivhall::takePending(WACTION action)
{
    // Each prompt takes one answer. The first one to arrive clears the pending action, so a tap
    // and a timeout for the same prompt cannot both be sent.
    if (pendingAction_ != action)
        return false;
    pendingAction_ = WACTION::None;
    return true;
}

// The countdown shows in two places, the timer and the box in the middle, and both have to be
// cleared together.
void Kivhall::stopOwnCountdown()
{
    timer_.hidePutCardTimer();
    boxInfo_.setTurn(ViewSeat::None, 0);
}

void Kivhall::discardCard(Tile tile)
{
    // This comes before any visible change, so a late tile neither leaves the hand nor reaches the
    // other side.
    if (!takePending(WACTION::Discard))
        return;
    stopOwnCountdown();
    showDiscard(ownUserId(), tile);
    sendMessage(GameMsgByte{answer(MsgCode::Discard), tile}.build());
    releaseHold();
}

// Answers a claim prompt in one or two steps. When the kind alone settles the matter it is sent at
// once; when several sets of tiles are possible, askForClaimTiles opens a second question and
// passAction finishes the claim. The hold is released only when an answer goes out, so the pump
// stays still between the two questions.
void Kivhall::claimAction(ActionKind kind)
{
    if (!takePending(WACTION::Claim))
        return;
    stopOwnCountdown();
    selection_.close();
    // A ready offer shares the Claim decision with the other offers, but its answer is a single
    // byte with the chosen kind and never needs tiles.
    if (offer_.header.code == MsgCode::ReadyOffer) {
        sendMessage(GameMsgByte{answer(MsgCode::ReadyAnswer), static_cast<uint8_t>(kind)}.build());
        releaseHold();
        return;
    }

    // A chow or kong that was not offered, or that has no choices, goes out with empty tiles, and
    // sendClaim turns it into a pass. One choice is taken without asking.
    const auto option = std::ranges::find(offer_.options, kind, &GameMsgClaimOptions::Option::kind);
    const bool needsTiles = kind == ActionKind::Chow || kind == ActionKind::Kong;
    if (!needsTiles || option == offer_.options.end() || option->choiceCount == 0)
        sendClaim(kind, {});
    else if (option->choiceCount == 1)
        sendClaim(kind, {option->tiles[0], option->tiles[1], option->tiles[2]});
    else
        askForClaimTiles(*option);
}

// The option is taken by value because its tiles are rewritten below, while offer_ has to stay as
// it was received.
void Kivhall::askForClaimTiles(GameMsgClaimOptions::Option option)
{
    const bool chows = option.kind == ActionKind::Chow;
    std::ranges::transform(option.tiles, option.tiles.begin(), plainTile);
    // Two chow choices give 2 * 3 = 6 tiles, two kong choices give 2. The cap keeps first() inside
    // the array if the count in the message is too large.
    const size_t tileCount = std::min<size_t>(option.choiceCount * (chows ? kChowSize : 1), option.tiles.size());
    selection_.showSelection(chows, std::span(option.tiles).first(tileCount), offer_.seconds,
                             chows ? ocean_.getLastCard() : Tiles::None);
    // claimAction has already cleared the turn display, so it is set again with the full time of
    // the offer for the second question.
    boxInfo_.setTurn(ViewSeat::Own, offer_.seconds);
    // claimAction set the pending action to None. Without a new one, passAction would drop the
    // player's choice.
    pendingAction_ = WACTION::ClaimTiles;
}

// Finishes a claim whose tiles were asked for. The choice packs the kind into the highest byte and
// three tiles below it: 0x02111213 is kind 2 with the tiles 0x11, 0x12 and 0x13. A timeout hands
// in 0, which names no tiles.
void Kivhall::passAction(int packedChoice)
{
    if (!takePending(WACTION::ClaimTiles))
        return;
    timer_.hidePutCardTimer();
    selection_.close();
    const auto byte = [packedChoice](int place) { return static_cast<uint8_t>(packedChoice >> (8 * place)); };
    const auto kind = static_cast<ActionKind>(byte(3));
    if (kind == ActionKind::Chow || kind == ActionKind::Kong)
        sendClaim(kind, {byte(2), byte(1), byte(0)});
    else
        sendClaim(ActionKind::Pass, {});
}

/// A kong is named by one tile. A chow or kong without tiles is a pass.
void Kivhall::sendClaim(ActionKind kind, ActionTiles tiles)
{
    // Only the first tile is kept and the other places become empty. This runs before the test for
    // empty tiles, so that the test sees the list as it will be sent.
    if (kind == ActionKind::Kong)
        tiles = {plainTile(tiles[0])};
    if ((kind == ActionKind::Chow || kind == ActionKind::Kong) && tiles == ActionTiles{})
        kind = ActionKind::Pass;
    sendMessage(GameMsgAction{answer(MsgCode::Claim), kNoUser, kind, tiles}.build());
    releaseHold();
}

// Gives the answer for a silent player: a pass for both claim questions, a tile for a discard. It
// is called when a countdown ends and also by setAutoPlay, which uses it to settle a prompt that
// is still open.
void Kivhall::onActionTimeout(WACTION action)
{
    // claimAction and passAction check the pending action themselves. The discard is checked here,
    // because the auto-play branch of discardForPlayer clears it without looking.
    stopOwnCountdown();
    if (action == WACTION::Claim)
        claimAction(ActionKind::Pass);
    else if (action == WACTION::ClaimTiles)
        passAction(0);
    else if (action == WACTION::Discard && pendingAction_ == WACTION::Discard)
        discardForPlayer();

    if (!OnlineState::offlineMode)
        warnIdlePlayer();
}

/// On auto-play the other side chooses the tile.
void Kivhall::discardForPlayer()
{
    // Without auto-play the hand picks a tile, and it takes the same path as one that the player
    // put down.
    if (!autoPlay_) {
        discardCard(ownHand().pickPutCard());
        return;
    }
    // This branch does not go through discardCard, so it has to close the decision and lock the
    // hand itself. No tile is shown yet, since the other side has still to choose it.
    pendingAction_ = WACTION::None;
    ownHand().setPlayable(false);
    sendMessage(answer(MsgCode::AutoAnswer).build());
    releaseHold();
}

// Traced for a player who never answers: count 1 does nothing, 2 warns, 3 tells of auto-play and
// asks for it. setAutoPlay then sets the count to 10, and each later countdown raises it to 11 and
// is put back to 10 here.
void Kivhall::warnIdlePlayer()
{
    if (idleCount_ == kIdleWarning) {
        seats.misc.showToast(localized("game_idletoauto1"));
    } else if (idleCount_ == kIdleAutoPlay) {
        seats.misc.showToast(localized("game_idletoauto2"));
        // Posted rather than called, because setAutoPlay may call onActionTimeout, which is still
        // running at this point.
        onPostMessage(TableEvent::AutoPlayOn);
    } else if (idleCount_ > kIdleAutoPlay) {
        idleCount_ = kIdleForGood;
    }
}

void Kivhall::startAutoPlay()
{
    const std::string variant = Language::languageIndex == Language::kEnglish ? "2" : "0";
    // Takes away a button left from an earlier start, so that there is one at most.
    removeChildByName(kCancelAutoName);
    addButton(this,
              {.atlas = &atlasGameItem,
               .normal = "cancelautoa" + variant,
               .pressed = "cancelautob" + variant,
               .position = {640, 200},
               .name = kCancelAutoName,
               .z = TableZ::CancelAutoPlay},
              [this] { stopAutoPlay(); });
    setAutoPlay(true);
}

void Kivhall::stopAutoPlay()
{
    removeChildByName(kCancelAutoName);
    setAutoPlay(false);
}

void Kivhall::setAutoPlay(bool on)
{
    // Set before the pending prompt is settled below, since discardForPlayer reads it to decide
    // who picks the tile.
    autoPlay_ = on;
    idleCount_ = on ? kIdleForGood : 0;
    // Sent before any answer that follows below, so the other side hears of auto-play before it
    // gets an AutoAnswer.
    sendMessage(GameMsgByte{{MsgCode::AutoPlay, 0, ownUserId()}, on}.build());
    seats.info.setAutoPlay(on);
    seats.info.refresh();
    // A prompt that is already open is answered now instead of running out its countdown.
    // Switching auto-play off leaves an open prompt to the player.
    if (on && pendingAction_ != WACTION::None)
        onActionTimeout(pendingAction_);
}

// The second tile may be None; the text with one name is then used.
void Kivhall::showRefusedTiles(Tile first, Tile second)
{
    const std::string firstName = MiscItem::getCardName(first);
    seats.misc.showToastCard(second == Tiles::None
                                 ? localized("game_noallowcard1", firstName)
                                 : localized("game_noallowcard2", firstName, MiscItem::getCardName(second)),
                             first, second);
}
