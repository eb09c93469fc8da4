// The end of a hand: the shows of a win, the open hands, the result panel and the answer to it.

#include "app/BaseScene.h"
#include "foundation/Language.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t kWallTilesPerStep = 2;
constexpr float kPointsToastSeconds = 3;
// Slot 0 stays empty and the eight flowers fill the slots after it.
constexpr HandSlots kEightFlowers{Tiles::None, Tiles::Spring, Tiles::Summer,        Tiles::Autumn, Tiles::Winter,
                                  Tiles::Plum, Tiles::Orchid, Tiles::Chrysanthemum, Tiles::Bamboo};

/// By the kind that the message gives, from 1. The last also stands for every other kind.
constexpr SOUNDID kDrawnHandSounds[] = {SOUNDID::DrawFourWinds,     SOUNDID::DrawFourKongs, SOUNDID::DrawThreeWinners,
                                        SOUNDID::DrawNineTerminals, SOUNDID::DrawFourReady, SOUNDID::DrawWallEmpty};

// A robbed flower counts as well, so both patterns are shown with the full row of flowers instead
// of the winner's hand.
bool isFlowerWin(uint16_t id)
{
    const auto pattern = static_cast<Pattern>(id);
    return pattern == Pattern::EightFlowers || pattern == Pattern::RobbedFlower;
}

} // namespace

/// Special patterns get a show of their own, which then ends the hold.
void Kivhall::onWinShown()
{
    const uint16_t winner = lastWin_.winnerId;
    const std::vector<uint16_t> special = WinStyle::selectSpecialStyles(lastWin_.patterns);
    // Without a special pattern, a winner or a view of the winner's hand there is nothing to show,
    // so the hold has to end here. Otherwise it would stay, because no show would follow to end
    // it.
    if (special.empty() || winner == kNoUser || !seats.getCardView(winner)) {
        finishWinShows();
        return;
    }
    if (std::ranges::any_of(special, isFlowerWin)) {
        // The show takes its melds and tiles from lastWin_, so they are replaced there before it
        // starts.
        lastWin_.melds = {};
        lastWin_.tiles = kEightFlowers;
    }
    const ShownPlayer player = seats.shown(winner);
    winStyle_.show(special, player.nickname, player.roleId, player.uploadRoleId, lastWin_.melds, lastWin_.tiles);
}

void Kivhall::finishWinShows()
{
    // Taking the win out leaves an empty record behind, so the moods of this win are not set again
    // by a later call.
    const LastWin win = std::exchange(lastWin_, {});
    if (win.winnerId != kNoUser)
        seats.setRoleAction(win.winnerId, ROLEACTION::Happy);
    for (const uint16_t payer : win.payerIds)
        seats.setRoleAction(payer, ROLEACTION::Cry);
    releaseHold();
}

Kivhall::Hold Kivhall::playDrawnHand(const GameMsgUserValue& message)
{
    seats.hidePutCard();
    handInProgress_ = false;
    ++handsCounted_;
    const int lastKind = static_cast<int>(SHOWWORD::LastDrawnHand);
    // The kinds count from 1 and the sounds from 0. A value of 1 plays the first sound, while 0 or
    // anything above lastKind becomes lastKind and plays the last one. The check also keeps the
    // index inside the table.
    const int kind = message.value >= 1 && message.value <= lastKind ? message.value : lastKind;
    seats.playEffect(kDrawnHandSounds[kind - 1]);
    showWord_.show(static_cast<SHOWWORD>(kind));
    return releaseAfter(2);
}

// Starts a chain of timed steps: openHands turns the hands over, then layOutWall lays out the rest
// of the wall and gives back the hold that is kept here. The message is copied into the step
// because it runs after this call has returned.
Kivhall::Hold Kivhall::playReveal(const GameMsgWinHand& message)
{
    handInProgress_ = false;
    markThinking(kNoUser);
    pendingAction_ = WACTION::None;
    TableValues::sessionHandCount += 1;
    boxInfo_.setTurn(ViewSeat::None, 0);
    scheduleStep(1, [this, message] { openHands(message); });
    sendPresetHand();
    return Hold::Kept;
}

void Kivhall::openHands(const GameMsgWinHand& message)
{
    seats.showArrow(kNoUser);
    seats.hidePutCard();
    seats.playEffect(SOUNDID::HandLaidDown);
    for (const GameMsgWinHand::Player& player : message.players) {
        // A user without a view is passed over, and the other hands are still opened.
        if (CardBase* view = seats.getCardView(player.userId)) {
            view->setCards(player.tiles, player.meldKinds);
            view->refresh(HandMode::Revealed);
        }
    }
    // A gap parts the discards from the rest of the wall.
    ocean_.addCard(Tiles::None, false);
    scheduleStep(0.5f, [this, tiles = message.wallTiles] { layOutWall(tiles, 0); });
}

// Each call moves up to kWallTilesPerStep tiles and schedules the next call until the list is used
// up. With 5 tiles the calls start at 0, 2 and 4, and the last moves one tile. With 4 tiles the
// call that starts at 4 moves none and only finishes.
void Kivhall::layOutWall(const std::vector<Tile>& tiles, size_t shown)
{
    const size_t next = shown + kWallTilesPerStep;
    for (size_t index = shown; index < std::min(next, tiles.size()); ++index) {
        // One tile leaves the wall for each that is laid out, so the two stay in step.
        wall_.takeFront(1);
        ocean_.addCard(tiles[index], false);
    }
    if (next <= tiles.size()) {
        scheduleStep(0.01f, [this, tiles, next] { layOutWall(tiles, next); });
        return;
    }
    wall_.hideWall();
    scheduleStep(1.5f, [this] {
        // The table is back at its origin before the next message can be played.
        setPosition(ax::Vec2::ZERO);
        releaseHold();
    });
}

Kivhall::Hold Kivhall::playResult(const std::string& message)
{
    // A result that stops short is shown with what it has, and still waits for its answer.
    GameMsgResult result;
    result.parse(message);
    // The seats are described before showWinner puts up the panel, as it reads what winnerInfo_
    // holds by then.
    checkPresetDay();
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        winnerInfo_.players[seat] = describeSeat(seat);
    ++handsCounted_;
    pendingAction_ = WACTION::Result;
    promptSerial_ = result.header.serial;
    winnerInfo_.showWinner(message);
    showMenuCorner(false);
    return Hold::Kept;
}

WinnerInfo::PLAYER Kivhall::describeSeat(uint8_t seat)
{
    const PlayerInfo& info = seats.info;
    const uint16_t userId = info.getUserIdBySeat(seat);
    // Only online does a computer player appear with role 0 and a computer's nickname. Offline it
    // keeps the role and the name that are stored for it.
    const bool standIn = !OnlineState::offlineMode && isComputer(userId);
    WinnerInfo::PLAYER player{.position = info.getPosition(userId),
                              .userId = userId,
                              .uploadRoleId = info.getUploadRoleId(userId),
                              .roleId = standIn ? 0 : info.getRoleId(userId),
                              .points = static_cast<int64_t>(info.getPoints(userId)),
                              .nickname = standIn ? MahjongUser::computerNickname(userId) : info.getNickname(userId)};
    seats.getCardViewBySeat(seat)->getCards(player.tiles, player.flowers, player.meldKinds);
    return player;
}

/// Offline the choice goes by way of the scene, which has the table carry it out a little later.
void Kivhall::chooseResult(bool exit, bool cancelAuto)
{
    showMenuCorner(true);
    if (!OnlineState::offlineMode) {
        continueGame(exit, cancelAuto);
        return;
    }
    exitChoice_ = exit;
    cancelAutoChoice_ = cancelAuto;
    // The event is posted once. A second choice made while resultPosted_ is still set replaces the
    // stored one without posting another event.
    if (!std::exchange(resultPosted_, true))
        postTableEvent(TableEvent::ResultChoiceMade);
}

void Kivhall::continueGame(bool exit, bool cancelAuto)
{
    // An answer goes out only while the result is still pending, so a repeated choice neither
    // sends a second Continue nor releases the hold twice.
    if (!takePending(WACTION::Result))
        return;
    sendMessage(answer(MsgCode::Continue).build());
    // The player's own exit and a closed table come before mustLeave_, so in those cases no toast
    // appears. Only staying at the table releases the hold that playResult kept.
    if (exit || tableClosed_) {
        leaveTable(true);
    } else if (mustLeave_) {
        OnlineState::mustLeaveServer = true;
        scene_->showToast(localized("game_pointnoenought"), kPointsToastSeconds, ToastType::Plain, true);
        leaveTable(true);
    } else {
        releaseHold();
        if (cancelAuto && autoPlay_)
            stopAutoPlay();
    }
}
