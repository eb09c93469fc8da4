// The play-out from the seat draw to the first turn: round, dice, deal and the dealt flowers.

#include "foundation/Language.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

namespace {

/// Before the first step of a play-out.
constexpr float kLeadIn = 0.5f;
// Seconds between two looks at whether the dice still roll.
constexpr float kDicePoll = 0.1f;
// Seconds between two looks at the deal, and so also the beat of its tile sounds.
constexpr float kDealPoll = 0.05f;
constexpr float kFlowerPace = 0.4f;

} // namespace

// The steps run after this method has returned, so they capture the message by value. A reference
// would no longer be valid then.
Kivhall::Hold Kivhall::playSeating(const GameMsgSeating& message)
{
    winnerInfo_.hide();
    scheduleStep(kLeadIn, [this, message] {
        seats.misc.showSeatCard(true, message.tiles);
        rollDice(message.dice, [this, message] { drawSeat(message, 0); });
    });
    return Hold::Kept;
}

/// Sends one player's wind to them; after the fourth, all move to their new seats.
void Kivhall::drawSeat(const GameMsgSeating& message, uint8_t entry)
{
    // Each entry schedules the next, so `entry` runs from 0 up to `kSeatCount`. The seats are
    // rearranged only here, when all the new positions are known, and the hold is released 0.3 s
    // later.
    if (entry == kSeatCount) {
        seats.arrangeSeats();
        seats.info.refresh();
        scheduleStep(0.3f, [this] {
            finishSeating();
            releaseHold();
        });
        return;
    }
    const uint8_t position = message.seats[entry];
    seats.info.setPosition(message.userIds[entry], position, 0);
    seats.info.refresh();
    // `entry` is the place in the draw, while `position` is the wind drawn: position 0 shows East,
    // position 1 the tile after it.
    seats.misc.showHomeWindCard(true, entry, static_cast<Tile>(Tiles::East + position));
    seats.playEffect(seatWindSound(position));
    scheduleStep(0.5f, [this, message, entry] { drawSeat(message, entry + 1); });
}

// Reads the positions by seat, so it must run after `arrangeSeats`.
void Kivhall::finishSeating()
{
    seats.misc.showSeatCard(false);
    seats.misc.showHomeWindCard(false);
    SeatBytes positions;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        positions[seat] = seats.getTablePositionBySeat(seat);
    boxInfo_.setSeatWinds(positions);
}

// Rolls the dice and runs `then` once they lie still. It does not release the hold itself, so
// `then` must do so or lead to a step that does.
void Kivhall::rollDice(const Dice& dice, Step then)
{
    seats.misc.showDice(dice[0], dice[1], dice[2]);
    seats.playEffect(SOUNDID::Dice);
    scheduleStep(0.5f, [this, then = std::move(then)] { waitForDice(then); });
}

// Looks again every `kDicePoll` until the dice rest, then waits once more before `then`. With the
// first 0.5 s, `then` comes 0.6 s after the throw at the earliest, at normal speed.
void Kivhall::waitForDice(Step then)
{
    if (seats.misc.isDiceRolling())
        scheduleStep(kDicePoll, [this, then = std::move(then)] { waitForDice(then); });
    else
        scheduleStep(kDicePoll, std::move(then));
}

// The table is cleared at once and the rest is timed: the round is announced after 0.6 s and the
// dealer 1 s later. The round code holds both the wind of the round and the dealer's place.
Kivhall::Hold Kivhall::playRound(const GameMsgBytePair& message)
{
    const uint8_t roundCode = message.first;
    const uint8_t streak = message.second;
    winnerInfo_.hide();
    handInProgress_ = true;
    seats.info.showHomeWind(roundCode);
    wall_.resetWall(true);
    clearTable();

    scheduleStep(0.6f, [this, roundCode, streak] {
        seats.misc.hideDice();
        showWord_.showHomeWindPair(roundCode);
        seats.playEffect(roundSound(roundWindOf(roundCode), dealerSeatOf(roundCode) + 1));
        scheduleStep(1, [this, roundCode, streak] { announceDealer(dealerSeatOf(roundCode), streak); });
    });
    return Hold::Kept;
}

// `dealer` is a table position, not a seat on the screen, so it is compared with `position`. Only
// the dealer gets the streak, and the others get 0.
void Kivhall::announceDealer(int dealer, uint8_t streak)
{
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        const uint16_t userId = seats.info.getUserIdBySeat(seat);
        const uint8_t position = seats.getTablePositionBySeat(seat);
        seats.info.setPosition(userId, position, position == dealer ? streak : 0);
        seats.info.setDiceValue(userId, kNoDiceValue);
    }
    seats.info.refresh();
    // With a streak of 0 or 1 there is nothing to announce. With 2, the dealer's wind is called,
    // and 0.8 s later comes the sound that the dealer stays, with the release.
    if (streak <= 1) {
        releaseHold();
        return;
    }
    seats.playEffect(seatWindSound(dealer));
    scheduleStep(0.8f, [this] {
        seats.playEffect(SOUNDID::DealerStays);
        releaseHold();
    });
}

/// The north round is over, and the seats will be drawn again.
Kivhall::Hold Kivhall::playNewSession()
{
    seats.playEffect(SOUNDID::ChangeSeats);
    seats.misc.showToast(localized("game_banfeng"));
    wall_.hideWall();
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        seats.info.setDiceValue(seats.info.getUserIdBySeat(seat), kNoDiceValue);
        // The old winds no longer count, and `drawSeat` gives out new ones.
        seats.info.setPosition(seats.info.getUserIdBySeat(seat), kNoPosition, 0);
    }
    clearTable();
    return Hold::Released;
}

// Leaves the wall to the callers: `playRound` resets it, while `playNewSession` hides it.
void Kivhall::clearTable()
{
    wallpaper_.showBackground(true);
    showWord_.hideHomeWind();
    seats.showListen(kNoUser, false);
    seats.info.refresh();
    ocean_.clear();
    seats.resetHands();
}

Kivhall::Hold Kivhall::playDicePrompt(const GameMsgHeader& prompt)
{
    // Stored before `answer` is called, because that builds its header for the last prompt. It is
    // stored even when another player is asked.
    promptSerial_ = prompt.serial;
    if (prompt.userId == ownUserId())
        sendMessage(answer(MsgCode::ThrowDice).build());
    return Hold::Released;
}

Kivhall::Hold Kivhall::playDice(const GameMsgDice& message)
{
    ocean_.clear();
    seats.resetHands();
    postTableEvent(TableEvent::DiceThrown);
    // Runs when the dice lie still. It holds the only release of this play-out, so it must be
    // reached on every path through `rollDice`.
    const auto showWinds = [this, message] {
        for (int entry = 0; entry < kSeatCount; ++entry)
            seats.info.setDiceValue(message.userIds[entry], message.winds[entry]);
        seats.info.refresh();
        releaseHold();
    };
    scheduleStep(kLeadIn, [this, dice = message.dice, showWinds] { rollDice(dice, showWinds); });
    return Hold::Kept;
}

Kivhall::Hold Kivhall::playNewHand(const GameMsgNewHand& message)
{
    loadStakes();
    handInProgress_ = true;
    resultPosted_ = false;
    if (OnlineState::offlineMode)
        postTableEvent(TableEvent::NewHand);
    // The stakes and flags above are set for any new hand, but only the own one is dealt on the
    // screen.
    if (message.header.userId != ownUserId())
        return Hold::Released;

    scheduleStep(kLeadIn, [this, message] {
        wall_.breakWall(message.dice);
        wall_.startDealCard(true);
        scheduleStep(kDealPoll, [this, message] { waitForDeal(message); });
    });
    return Hold::Kept;
}

// Plays one tile sound per look, so the rattle lasts as long as the deal. A deal of one second
// gives about 20 sounds at normal speed.
void Kivhall::waitForDeal(const GameMsgNewHand& message)
{
    if (wall_.isDealing()) {
        seats.playEffect(SOUNDID::TilePut);
        scheduleStep(kDealPoll, [this, message] { waitForDeal(message); });
    } else {
        scheduleStep(kDealPoll, [this, message] { pickUpHand(message); });
    }
}

/// The tiles stand up as they were dealt, are laid down, and stand up again in order.
void Kivhall::pickUpHand(const GameMsgNewHand& message)
{
    ownHand().setCards(message.tiles);
    seats.refreshHands(HandMode::Standing);
    seats.playEffect(SOUNDID::HandRaised);
    scheduleStep(0.2f, [this] {
        seats.refreshHands(HandMode::FaceDown);
        seats.playEffect(SOUNDID::HandLaidDown);
        scheduleStep(0.2f, [this] { finishDeal(); });
    });
}

void Kivhall::finishDeal()
{
    // Sorted while the tiles lie face down, so that the player does not see them jump.
    ownHand().sortCards();
    seats.refreshHands(HandMode::Standing);
    seats.playEffect(SOUNDID::HandRaised);
    seats.misc.hideDice();
    // Cleared before the offer, since each deal brings a new chance to swap.
    swapUsed_ = false;
    // If a swap is offered, it takes over the hold and releases it when it ends. Releasing here as
    // well would let the pump go on during the swap.
    if (!offerSwap())
        releaseHold();
}

Kivhall::Hold Kivhall::playDealtFlowers(const GameMsgFlowers& message)
{
    scheduleStep(kLeadIn, [this, message] {
        showWord_.show(SHOWWORD::FlowerReplacement);
        scheduleStep(kFlowerPace, [this, message] { replaceDealtFlower(message, 0); });
    });
    return Hold::Kept;
}

/// An entry is a flower with its replacement, or a marker at which the player says how far they have got.
void Kivhall::replaceDealtFlower(const GameMsgFlowers& message, size_t index)
{
    // The pump takes no message while the entries are played, so each step notes a sign of life
    // itself.
    noteSignOfLife();
    if (index == message.entries.size()) {
        // Without entries this is reached at once, and `kNoUser` is used because there is no entry
        // 0 to read. Otherwise the arrow goes to the player of the first entry.
        scheduleStep(kFlowerPace, [this, first = message.entries.empty() ? kNoUser : message.entries[0].userId] {
            seats.showArrow(first);
            releaseHold();
        });
        return;
    }

    const auto [userId, tile, replacement] = message.entries[index];
    showTurn(userId);
    // Values above `LastFinished` are real flowers, and lower ones are markers. `Tiles::None` does
    // nothing but wait for one beat.
    if (tile > GameMsgFlowers::LastFinished) {
        wall_.takeBack();
        if (CardBase* view = seats.getCardView(userId))
            view->addFlower(tile, true);
        seats.playEffect(SOUNDID::TilePut);
        seats.showActionWord(userId, ActionWord::Flower);
        // Only the own hand shows its tiles, so only there is the flower exchanged for its
        // replacement and the hand put in order again.
        if (userId == ownUserId()) {
            ownHand().replaceCard(tile, replacement);
            tidyHand(userId);
        }
    } else if (tile != Tiles::None) {
        // The marker's distance from `FirstPass` picks the voice: `FirstPass` itself gives
        // `Flower`, and the marker two above it gives `Flower + 2`. The sounds must therefore
        // stand in the same order as the markers.
        seats.playVoice(userId, SOUNDID::Flower + (tile - GameMsgFlowers::FirstPass));
    }
    scheduleStep(kFlowerPace, [this, message, index] { replaceDealtFlower(message, index + 1); });
}
