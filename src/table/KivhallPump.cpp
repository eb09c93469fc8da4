// How messages and events reach the table, the pump that plays the messages in order, and sending.

#include "app/App.h"
#include "app/BaseScene.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "net/WSNetwork.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

#include <algorithm>

namespace {

// Both limits count from the last sign of life, so a warned player has 15 more seconds before the
// table is left.
constexpr int64_t kNoSignalMillis = 15000;
constexpr int64_t kGiveUpMillis = 30000;
/// The offline result panel has this long to slide away.
constexpr float kResultLeaveSeconds = 1;
// Longer lived than the table itself, as this toast belongs to the scene.
constexpr float kErrorToastSeconds = 3;

/// Whether a message waits for the pump. Even one that shows nothing is then a sign of life.
/// The codes without a name mean nothing to this client.
bool isQueued(MsgCode code)
{
    constexpr MsgCode kFirstGameCode{3000};
    // Below 3000 a code is queued only if it stands in this list. From 3000 on it is the other way
    // round: all are queued but those in the second list. So 2253 is kept, 3052 and 4001 are
    // dropped, and an unknown code above 3000 reaches playOut and does nothing there.
    constexpr MsgCode kQueuedServerCodes[] = {MsgCode::SeatMarks, MsgCode{2253}, MsgCode::ServerNotice, MsgCode{2503}};
    constexpr MsgCode kIgnoredGameCodes[] = {MsgCode::TurnOptions, MsgCode::DiscardOptions, MsgCode::AutoPlayState,
                                             MsgCode::Hint,        MsgCode::DealPlan,       MsgCode{3052},
                                             MsgCode{3054},        MsgCode{4001},           MsgCode{4002}};
    return code < kFirstGameCode ? std::ranges::count(kQueuedServerCodes, code) > 0
                                 : std::ranges::count(kIgnoredGameCodes, code) == 0;
}

// Turns parse's true or false into an optional, so that a record that was only partly read can
// never be used.
template <class Record>
std::optional<Record> read(const std::string& message)
{
    Record record;
    return record.parse(message) ? std::optional(std::move(record)) : std::nullopt;
}

bool announcesWin(const std::string& message)
{
    // The code is looked at first, so that other messages are not parsed in full. This matters
    // because awaitsPictures may ask about the same message again and again.
    if (codeOf(message) != MsgCode::ActionDone)
        return false;
    const auto action = read<GameMsgAction>(message);
    constexpr ActionKind kWins[] = {ActionKind::WinOnDiscard, ActionKind::SelfDraw, ActionKind::EightFlowers,
                                    ActionKind::RobbedFlower};
    return action && std::ranges::count(kWins, action->kind) > 0;
}

} // namespace

void Kivhall::onReceiveMessage(const std::string& message)
{
    // Takes the message by copy, since the caller's string may be gone when the step runs. The
    // delay also keeps the offline rules from calling back into a method that is still sending.
    onNextFrame([this, message] { intake(message); });
}

// Goes through the same delay as the messages, so that an event never acts inside the code that
// posted it.
void Kivhall::onPostMessage(TableEvent code, int a, int b)
{
    onNextFrame([this, code, a, b] { handleCommand(code, a, b); });
}

// Puts a step off to the engine's thread and runs it only if the table still stands. Both messages
// and events come in this way.
void Kivhall::onNextFrame(Step step)
{
    if (closing_)
        return;
    ax::Director::getInstance()->getScheduler()->runOnAxmolThread(
        [this, lifetime = std::weak_ptr(lifetime_), step = std::move(step)] {
            // The table can be destroyed before the step runs. The lifetime is tested first
            // because closing_ is itself a member and may only be read while the table exists.
            if (!lifetime.expired() && !closing_)
                step();
        });
}

/// A few messages act as they arrive, even in the middle of another's play-out.
void Kivhall::intake(const std::string& message)
{
    // Sorts an incoming message: some act here and now, the others join the queue that
    // processMessages plays in order.
    const MsgCode code = codeOf(message);
    switch (code) {
    case MsgCode::TableClosed:
        tableClosed_ = true;
        endTable();
        break;
    case MsgCode::OwnPoints:
        if (const auto points = read<GameMsgAmount>(message)) {
            MemberState::points = points->amount;
            seats.info.setPoints(ownUserId(), MemberState::points.toInt64());
            seats.info.refresh();
        }
        break;
    case MsgCode::Balance:
        if (const auto balance = read<GameMsgBalance>(message)) {
            MemberState::points = balance->amount;
            // A balance from the server means leaving only at a table that has escape points.
            mustLeave_ = escapePoints_ != 0;
        }
        break;
    case MsgCode::ReadyMarks:
        if (const auto ready = read<GameMsgReady>(message)) {
            for (int entry = 0; entry < kSeatCount; ++entry) {
                if (ready->flags[entry] == 1)
                    winnerInfo_.setReady(ready->userIds[entry]);
            }
        }
        // Messages handled here never reach the pump, which notes a sign of life only for those it
        // plays, so it is noted here.
        noteSignOfLife();
        break;
    case MsgCode::TableTexts:
        if (const auto texts = read<GameMsgTexts>(message))
            applyTableTexts(*texts);
        noteSignOfLife();
        break;
    case MsgCode::TableState:
        if (const auto state = read<GameMsgSeats>(message))
            applyTableState(*state);
        noteSignOfLife();
        break;
    case MsgCode::Chat:
        if (const auto chat = read<GameMsgChat>(message)) {
            seats.showSpeechBubble(chat->header.userId, chat->line);
            App::playSound(SOUNDID::PopUp);
        }
        break;
    case MsgCode::ActionDone:
        // The win's pictures start loading on arrival. While earlier messages play out there is
        // time for that, and awaitsPictures waits for the rest.
        if (announcesWin(message))
            preloadWinShow();
        queue_.push_back(message);
        break;
    case MsgCode::DrawnHand:
    case MsgCode::Result:
        // Saved on arrival, then passed on to the queue as well: the statistics do not wait for
        // the show, but the show still comes.
        saveStatistics(code, message);
        [[fallthrough]];
    default:
        if (isQueued(code))
            queue_.push_back(message);
    }
}

// Plays at most one message per call. It counts a hold before playing and gives it back either at
// once or, when the answer is Kept, later through releaseHold; until then no further message is
// taken.
void Kivhall::processMessages()
{
    // A paused table does not watch the signal either, so a pause brings no warning from here.
    if (TableValues::tablePaused)
        return;
    // The order matters: front() may only be asked for when the queue is not empty. A wait of any
    // kind still has to watch the signal, or a lost connection would go unseen.
    if (busy_ > 0 || queue_.empty() || awaitsPictures(queue_.front())) {
        watchSignal();
        return;
    }
    const std::string message = std::move(queue_.front());
    queue_.pop_front();
    noteSignOfLife();
    const auto header = read<GameMsgHeader>(message);
    // Leaves before the hold is counted, as nothing would release it.
    if (!header)
        return;

    // Counted before the message is played, because a step may release its hold while playOut is
    // still running.
    ++busy_;
    lastPlayed_ = header->code;
    if (!OnlineState::offlineMode)
        seats.misc.showNoSignal(false);
    // Released means that the message is done. Kept means that a timer, a show or the player's
    // answer will release it.
    if (playOut(*header, message) == Hold::Released)
        releaseHold();
}

// Shown before they are there, the show would decode them in its first frame and halt the game. A machine too busy to
// decode them in time gets that halt rather than a win that keeps it waiting.
bool Kivhall::awaitsPictures(const std::string& message)
{
    if (App::arePicturesArriving() && announcesWin(message)) {
        const int64_t now = Function::nowMillis();
        // The first call for a win sets the start and later calls keep it, so the wait is measured
        // from the moment the win reached the front of the queue.
        pictureWaitStart_ = pictureWaitStart_.value_or(now);
        if (now - *pictureWaitStart_ < kLongestPictureWaitMillis)
            return true;
    }
    // Cleared whenever there is no reason to wait, so the next win gets the full time again.
    pictureWaitStart_.reset();
    return false;
}

void Kivhall::noteSignOfLife()
{
    lastMessageTime_ = Function::nowMillis();
}

void Kivhall::watchSignal()
{
    // Offline there is no connection to lose, and before the first message there is no time to
    // measure from.
    if (OnlineState::offlineMode || !lastMessageTime_)
        return;
    const int64_t silence = Function::nowMillis() - *lastMessageTime_;
    // The longer limit is tested first. A silence of 20000 ms shows the notice, 31000 ms leaves
    // the table, and exactly 15000 ms does nothing yet.
    if (silence > kGiveUpMillis)
        leaveTable(true);
    else if (silence > kNoSignalMillis)
        seats.misc.showNoSignal(true);
}

/// A message that cannot be read is passed over.
template <class Record>
Kivhall::Hold Kivhall::play(const std::string& message, Hold (Kivhall::*playRecord)(const Record&))
{
    // Record follows from the parameter of the method passed in, so a line in playOut names the
    // method alone and cannot pair it with the wrong record.
    const auto record = read<Record>(message);
    return record ? (this->*playRecord)(*record) : Hold::Released;
}

/// For the messages that frame a hand: without one of them the game cannot go on.
template <class Record>
Kivhall::Hold Kivhall::playSteps(const std::string& message, Hold (Kivhall::*playRecord)(const Record&))
{
    if (const auto record = read<Record>(message))
        return (this->*playRecord)(*record);
    // Released is still returned after the table has ended, so that the hold counted by
    // processMessages is given back.
    endTable();
    return Hold::Released;
}

// Picks the method for a message. What it returns decides whether the pump goes on at once or
// waits, so each new branch has to return a Hold that matches what it started.
Kivhall::Hold Kivhall::playOut(const GameMsgHeader& header, const std::string& message)
{
    // clang-format off
    switch (header.code) {
    case MsgCode::Players:         return play(message, &Kivhall::playPlayers);
    case MsgCode::SeatMarks:       return play(message, &Kivhall::playSeatMarks);
    case MsgCode::Master:          return play(message, &Kivhall::playMaster);
    case MsgCode::PlayerLeft:      return play(message, &Kivhall::playPlayerLeft);
    case MsgCode::PlayerJoined:    return play(message, &Kivhall::playPlayerJoined);
    case MsgCode::Level:           return play(message, &Kivhall::playLevel);

    case MsgCode::NewSession:      return playNewSession();
    case MsgCode::Seating:         return playSteps(message, &Kivhall::playSeating);
    case MsgCode::Round:           return playSteps(message, &Kivhall::playRound);
    // This prompt needs no more than the header, so the body is not parsed.
    case MsgCode::DicePrompt:      return playDicePrompt(header);
    case MsgCode::Dice:            return playSteps(message, &Kivhall::playDice);
    case MsgCode::NewHand:         return playSteps(message, &Kivhall::playNewHand);
    case MsgCode::DealtFlowers:    return play(message, &Kivhall::playDealtFlowers);

    case MsgCode::DrawPrompt:      return playDrawPrompt(header);
    case MsgCode::Acting:          return playActing(header);
    case MsgCode::TileDrawn:       return play(message, &Kivhall::playTileDrawn);
    case MsgCode::DrawnFlowers:    return play(message, &Kivhall::playDrawnFlowers);
    case MsgCode::DiscardPrompt:   return play(message, &Kivhall::playDiscardPrompt);
    case MsgCode::HumanDiscard:    return play(message, &Kivhall::playHumanDiscard);
    case MsgCode::ComputerDiscard: return play(message, &Kivhall::playComputerDiscard);
    case MsgCode::ReadyOffer:      return play(message, &Kivhall::playReadyOffer);
    case MsgCode::ClaimPrompt:     return play(message, &Kivhall::playClaimPrompt);
    case MsgCode::ActionDone:      return play(message, &Kivhall::playAction);
    case MsgCode::Turn:            return play(message, &Kivhall::playTurnSignal);

    case MsgCode::DrawnHand:       return play(message, &Kivhall::playDrawnHand);
    case MsgCode::Reveal:          return playSteps(message, &Kivhall::playReveal);
    // Gets the raw message and does its own reading.
    case MsgCode::Result:          return playResult(message);
        // clang-format on

    case MsgCode::WinBarred:
        seats.misc.showToast(localized("game_passwater"));
        return Hold::Released;
    case MsgCode::ServerError:
    case MsgCode::TableError:
    case MsgCode::EngineError:
        // The table goes in this very step, and what it shows with it: the scene that comes next tells the player.
        scene_->showToast(localized("game_error", header.serial), kErrorToastSeconds, ToastType::Plain, true);
        endTable();
        return Hold::Released;
    default:
        return Hold::Released;
    }
}

// Handles what the table's own parts report. The meaning of a and b depends on the event: a
// decision, a tile, a kind of claim or a packed choice.
void Kivhall::handleCommand(TableEvent code, int a, int b)
{
    switch (code) {
    case TableEvent::CountdownOver:
        // Raised before the timeout is handled, since warnIdlePlayer compares the new count.
        ++idleCount_;
        onActionTimeout(static_cast<WACTION>(a));
        break;
    case TableEvent::TilePut:
        // A tile put down by the player ends the row of missed countdowns, as do the two choices
        // below.
        idleCount_ = 0;
        // While swaps are left at an offline table, a tile put down is exchanged and not
        // discarded.
        if (OnlineState::offlineMode && TableValues::change3SwapsLeft > 0)
            swapTile(static_cast<Tile>(a));
        else
            discardCard(static_cast<Tile>(a));
        break;
    case TableEvent::ActionChosen:
        idleCount_ = 0;
        claimAction(static_cast<ActionKind>(a));
        break;
    case TableEvent::ClaimTilesChosen:
        idleCount_ = 0;
        passAction(a);
        break;
    case TableEvent::TileRefused:
        showRefusedTiles(static_cast<Tile>(a), static_cast<Tile>(b));
        break;
    case TableEvent::AutoPlayOn:
        startAutoPlay();
        break;
    case TableEvent::SwapMode:
        switchCardSelection(a);
        break;
    case TableEvent::ReadyDrawShown:
        // Gives back the hold that was kept while this show ran.
        releaseHold();
        break;
    case TableEvent::WinShown:
        onWinShown();
        break;
    case TableEvent::SpecialPatternsShown:
        finishWinShows();
        winStyle_.hide();
        break;
    case TableEvent::ResultAnswered:
        chooseResult(a == 1, b == 1);
        break;
    case TableEvent::ResultChoiceAccepted:
        // The choices are read from the members when the delay is over, not when it begins.
        runAction(ax::Sequence::create(ax::DelayTime::create(kResultLeaveSeconds),
                                       [this] { continueGame(exitChoice_, cancelAutoChoice_); }));
        break;
    case TableEvent::WallCount:
        boxInfo_.setRemain(a);
        break;
    case TableEvent::ToggleView:
        toggleViewMode();
        break;
    default:
        break;
    }
}

void Kivhall::sendMessage(const std::string& message)
{
    // A table that is closing sends nothing more.
    if (closing_)
        return;
    if (OnlineState::offlineMode) {
        // The rules settle a win inside this call, one player after another; the points of all of them land together.
        const ProfileSqlite::WriteGroup settlement(*ProfileSqlite::getInstance());
        // The rules run to the end inside this call. Their messages come back through
        // onReceiveMessage in a later frame, but onSessionEnd runs before the call returns.
        core.receiveMessage(message);
    } else if (OnlineState::currentNetwork)
        OnlineState::currentNetwork->send(message);
}

// Each answer carries the serial of the prompt it belongs to, along with the player's id.
GameMsgHeader Kivhall::answer(MsgCode code) const
{
    return {code, promptSerial_, ownUserId()};
}

// The time is given for normal speed and adjusted by atTableSpeed, so callers must not adjust it
// themselves.
void Kivhall::scheduleStep(float seconds, Step step)
{
    scheduleOnce([step = std::move(step)](float) { step(); }, atTableSpeed(seconds), "step");
}

// Made to be returned straight from a play method. The timer gives the hold back, and the Kept
// result stops processMessages from releasing it a second time.
Kivhall::Hold Kivhall::releaseAfter(float seconds)
{
    scheduleStep(seconds, [this] { releaseHold(); });
    return Hold::Kept;
}
