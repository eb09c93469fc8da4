// The play-out of melds, ready declarations and wins, with what the characters say and feel about them.

#include "foundation/core/Function.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/RandomHelper.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

namespace {

using enum SOUNDID;

// Seconds for which a meld or a ready declaration still holds the pump after it is shown. Wins do
// not use it, as their shows decide how long the hold lasts.
constexpr float kActionPause = 1;
// Seconds from the actor's voice to the answer. It equals `kActionPause`, so the answer to a meld
// may sound just as the pump becomes free for the next message.
constexpr float kReactionDelay = 1;
// The least time between two remarks.
constexpr int64_t kRemarkMillis = 7000;
// Takes the place of `kRemarkMillis` while `autoPlay_` is set.
constexpr int64_t kAutoPlayRemarkMillis = 10000;

// What the player who acts may say, and what another may answer.
constexpr SOUNDID kChowVoices[] = {Pleased, Boasting, Surprised, Chow};
constexpr SOUNDID kChowReactions[] = {Sighing, Dismayed, Annoyed, Surprised, ChowedFrom};
constexpr SOUNDID kPongVoices[] = {Pleased, Boasting, Surprised, Pong};
constexpr SOUNDID kPongReactions[] = {Sighing, Dismayed, Annoyed, Surprised, PongedFrom};
constexpr SOUNDID kReadyVoices[] = {Pleased, Boasting, Ready};
constexpr SOUNDID kReadyReactions[] = {Sighing, Dismayed, Annoyed, Surprised};
constexpr SOUNDID kWinVoices[] = {Pleased, Boasting, Win};
constexpr SOUNDID kWinReactions[] = {Sighing, Dismayed, Annoyed, Surprised, DealtIn};
constexpr SOUNDID kSelfDrawVoices[] = {Pleased, Boasting, SelfDraw};
constexpr SOUNDID kSelfDrawReactions[] = {Sighing, Dismayed, Annoyed, Surprised, LostToSelfDraw};

/// One of them at random; 0 when there is none.
template <class Range>
auto anyOf(const Range& choices)
{
    using Choice = std::ranges::range_value_t<Range>;
    return choices.empty() ? Choice{} : choices[ax::RandomHelper::randomIndex(static_cast<int>(choices.size()))];
}

// Each call draws anew. To give several players the same mood, call once and pass the result on,
// as `playOwnDrawWin` does with `upset()`.
ROLEACTION glad()
{
    return anyOf(std::array{ROLEACTION::Happy, ROLEACTION::Pride});
}

ROLEACTION upset()
{
    return anyOf(std::array{ROLEACTION::Cry, ROLEACTION::Angry});
}

ROLEACTION worried()
{
    return anyOf(std::array{ROLEACTION::Cry, ROLEACTION::Nervous});
}

} // namespace

Kivhall::Hold Kivhall::playAction(const GameMsgAction& action)
{
    // A pass returns before anything on the screen is touched, so the arrow, the countdown and the
    // last discard stay as they were.
    if (action.kind == ActionKind::Pass)
        return Hold::Released;
    // A ready declaration claims no tile, so the last discard stays on show.
    if (action.kind != ActionKind::Ready)
        seats.hidePutCard();
    seats.showArrow(action.header.userId);
    timer_.hideCountDown();
    boxInfo_.setTurn(ViewSeat::None, 0);

    switch (action.kind) {
    case ActionKind::Chow:
    case ActionKind::Pong:
    case ActionKind::Kong:
        return playMeld(action);
    case ActionKind::Ready:
        return playReady(action.header.userId);
    case ActionKind::WinOnDiscard:
    case ActionKind::RobbedFlower:
        return playWinFromOther(action);
    case ActionKind::SelfDraw:
    case ActionKind::EightFlowers:
        return playOwnDrawWin(action);
    default:
        return Hold::Released;
    }
}

// Shows a chow, pong or kong: first moods and voice, then the tiles, then the actor's countdown
// for the turn that follows.
Kivhall::Hold Kivhall::playMeld(const GameMsgAction& action)
{
    const uint16_t actor = action.header.userId;
    const bool chow = action.kind == ActionKind::Chow;
    const bool pong = action.kind == ActionKind::Pong;
    // A kong need not take a tile from another player. Then `fromUser` is the actor or `kNoUser`,
    // and nobody has a reason to be upset.
    if (action.fromUser != actor && action.fromUser != kNoUser)
        seats.setRoleAction(action.fromUser, upset());
    seats.setRoleAction(actor, glad());
    seats.playVoice(actor, chow ? Chow : pong ? Pong : Kong);
    seats.showActionWord(actor, chow ? ActionWord::Chow : pong ? ActionWord::Pong : ActionWord::Kong);

    layMeld(action);
    tidyHand(actor);
    seats.playEffect(HandRaised);
    markThinking(actor);
    playActionSound(actor, chow ? kChowVoices : kPongVoices, action.fromUser, chow ? kChowReactions : kPongReactions);
    startSeatCountdown(actor);
    return releaseAfter(kActionPause);
}

// Moves the tiles of the meld into the actor's view. Without a view the claimed discard is still
// taken off the table, so `ocean_` stays right in either case.
void Kivhall::layMeld(const GameMsgAction& action)
{
    CardBase* view = seats.getCardView(action.header.userId);
    if (action.kind != ActionKind::Kong) {
        ocean_.takeLast();
        if (view)
            view->addMeld(action.kind == ActionKind::Chow ? MeldKind::Chow : MeldKind::Pong, action.tiles, false);
        return;
    }

    // For a kong the array does not hold three tiles: entry 0 is the tile, perhaps with the
    // concealed mark, and entries 1 and 2 are `KongType` values.
    const Tile tile = action.tiles[0];
    const bool added = static_cast<KongType>(action.tiles[1]) == KongType::Added;
    const bool concealed = !added && isMarkedConcealed(tile);
    // Only a completed kong with an unmarked tile uses up the last discard. For example, an
    // unmarked tile with `Completed` in entry 2 and no `Added` in entry 1 takes the discard and
    // becomes an `ExposedKong` with the last argument true. A marked tile without `Added` leaves
    // the discards alone and becomes a `ConcealedKong` with false.
    if (static_cast<KongType>(action.tiles[2]) == KongType::Completed && !isMarkedConcealed(tile))
        ocean_.takeLast();
    // The mark has done its work by now and is removed, so that the view gets an ordinary tile.
    if (view)
        view->addMeld(concealed ? MeldKind::ConcealedKong : MeldKind::ExposedKong, {plainTile(tile)},
                      !added && !concealed);
}

Kivhall::Hold Kivhall::playReady(uint16_t actor)
{
    seats.setRoleAction(actor, glad());
    seats.setOthersRoleAction(actor, worried());
    seats.showListen(actor, true);
    seats.playEffect(ReadyDeclared);
    if (actor == ownUserId())
        ownHand().setListen(true);
    // Nobody in particular caused the declaration, so one of the others is picked at random to
    // answer it.
    playActionSound(actor, kReadyVoices, anyOf(seats.getOthers(actor)), kReadyReactions);
    showTurn(actor);
    return releaseAfter(kActionPause);
}

/// A win on a discard, or on the eighth flower of another player. The pump is held until its shows are over.
Kivhall::Hold Kivhall::playWinFromOther(const GameMsgAction& action)
{
    const uint16_t winner = action.header.userId;
    const uint16_t payer = action.fromUser;
    const bool onDiscard = action.kind == ActionKind::WinOnDiscard;
    // The payer is upset. Another player who was ready has lost the chance to win and cries, or
    // after a robbed flower may be angry instead. The rest just wait. `upset()` is called per
    // player here, so two of them may show different moods.
    for (const uint16_t other : seats.getOthers(winner)) {
        if (other == payer)
            seats.setRoleAction(other, upset());
        else if (seats.isListening(other))
            seats.setRoleAction(other, onDiscard ? ROLEACTION::Cry : upset());
        else
            seats.setRoleAction(other, ROLEACTION::Wait);
    }
    seats.setRoleAction(winner, glad());

    // The own player's part is counted for both kinds of win that come here, since the test looks
    // only at who pays and who wins.
    if (payer == ownUserId()) {
        shakeTable();
        TableValues::sessionDealIns += 1;
    }
    if (winner == ownUserId())
        TableValues::sessionDiscardWins += 1;
    // The winning discard moves from the table into the winner's hand. A flower win changes
    // neither.
    if (onDiscard) {
        addToHand(winner, action.tiles[0]);
        ocean_.takeLast();
    }
    markThinking(kNoUser);
    seats.misc.showHu(action.tiles[0], seats.shown(winner), seats.shown(payer), winner == ownUserId());
    playActionSound(winner, kWinVoices, payer, kWinReactions);
    showTurn(winner);
    // No release is scheduled here. The end of the shows gives the one release, and a second one
    // would take `busy_` below zero.
    return Hold::Kept;
}

/// A self-drawn win, or all eight flowers. The pump is held until its shows are over.
Kivhall::Hold Kivhall::playOwnDrawWin(const GameMsgAction& action)
{
    const uint16_t winner = action.header.userId;
    seats.setRoleAction(winner, glad());
    // One mood is drawn and given to all the others, unlike in `playWinFromOther`.
    seats.setOthersRoleAction(winner, upset());
    if (winner == ownUserId()) {
        TableValues::sessionSelfDrawnWins += 1;
    } else {
        // Everyone else loses to a self-drawn win, so the table shakes whoever the other winner
        // is. After a win on a discard it shakes only when the own player pays.
        shakeTable();
        TableValues::sessionOthersSelfDrawn += 1;
    }
    markThinking(kNoUser);
    seats.misc.showZhimo(action.tiles[0], seats.shown(winner), winner == ownUserId());
    playActionSound(winner, kSelfDrawVoices, anyOf(seats.getOthers(winner)), kSelfDrawReactions);
    showTurn(winner);
    return Hold::Kept;
}

// Lets the actor speak and another player answer. If the actor makes a remark, it uses up the
// ration, so the answer is heard only if it is a call. If the actor makes a call, the ration is
// untouched and the answer may be a remark.
void Kivhall::playActionSound(uint16_t actor, std::span<const SOUNDID> voices, uint16_t reactor,
                              std::span<const SOUNDID> reactions)
{
    // `maySay` must stay the last test, because its yes uses up the ration even if nothing is
    // played afterwards.
    if (const SOUNDID voice = anyOf(voices); actor != kNoUser && maySay(voice))
        seats.playVoice(actor, voice);
    if (const SOUNDID reaction = anyOf(reactions); reactor != kNoUser && reactor != actor && maySay(reaction)) {
        // The answer is chosen and charged to the ration now, and only its sound is delayed. The
        // delay does not hold the pump.
        runAction(ax::Sequence::create(ax::DelayTime::create(kReactionDelay),
                                       [this, reactor, reaction] { seats.playVoice(reactor, reaction); }));
    }
}

/// Calls are always made. Remarks are rationed, and a yes uses the ration up.
bool Kivhall::maySay(SOUNDID voice)
{
    // This relies on the order of `SOUNDID`: values up to and including `Impatient` are remarks,
    // and those after it are calls. A new sound must go on the right side.
    if (voice > Impatient)
        return true;
    const int64_t now = Function::nowMillis();
    // The first remark has no earlier time and passes. Without auto-play, a remark 7000 ms after
    // the last is still refused and one after 7001 ms is made. A refusal does not restart the
    // wait.
    if (lastVoiceTime_ && now - *lastVoiceTime_ <= (autoPlay_ ? kAutoPlayRemarkMillis : kRemarkMillis))
        return false;
    lastVoiceTime_ = now;
    return true;
}

// Three rounds of three moves at 0.02 s each take 0.18 s. The moves are absolute, and the final
// `Place` puts the table back at the origin, which must therefore be its normal position.
void Kivhall::shakeTable()
{
    const auto moveTo = [](float x) { return ax::MoveTo::create(0.02f, x, 0); };
    runAction(ax::Sequence::create(ax::Repeat::create(ax::Sequence::create(moveTo(-5), moveTo(5), moveTo(5)), 3),
                                   ax::Place::create(ax::Vec2::ZERO)));
}
