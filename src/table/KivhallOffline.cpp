// The table as the host of the offline rules: their settings, the players, the stakes, the points and the statistics.

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Function.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/RandomHelper.h"
#include "table/Kivhall.h"
#include "table/OfflineRecord.h"
#include "table/TableValues.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The player's id at an offline table. The computers get kFirstComputerId plus their seat.
constexpr uint16_t kOfflineUserId = 1;
/// As long as the opening animation takes to close.
constexpr float kStartDelay = 1.688f;
// Used for both claims and discards.
constexpr uint8_t kDecisionSeconds = 30;
constexpr uint8_t kResultSeconds = 20;
/// A player with no more than this starts with a gift in its place.
constexpr int64_t kPoorPoints = 1000;
// The gift replaces the old points and is not added to them: a player with 300 starts with 5000,
// not 5300.
constexpr int64_t kGiftPoints = 5000;

// What one seat needs, whether it holds the player or a computer. The place in the list that
// chooseOfflinePlayers returns is the seat number.
struct OfflinePlayer
{
    uint16_t userId;
    int roleId;
    int64_t points;
    int bankruptcies;
    std::string nickname;
};

/// In random order and without the player's own; the free characters make up for a list that is too short.
std::vector<int> shuffledComputerRoles()
{
    // A copy, since the list is cut and shuffled below and the member's own list must keep its
    // content and order.
    std::vector<int> roles = MemberState::availableRoleIds;
    if (roles.size() < kSeatCount) {
        // Refills the list with 1, 2, 3 and so on, with at least kSeatCount entries. After the
        // player's own role is erased, there are still enough for the kSeatCount - 1 computers.
        roles.resize(std::max(App::roleCount, kSeatCount));
        std::iota(roles.begin(), roles.end(), 1);
    }
    std::erase(roles, MemberState::roleId);
    std::shuffle(roles.begin(), roles.end(), ax::RandomHelper::getEngine());
    return roles;
}

// Puts the player first and then one computer for each remaining seat. Points and bankruptcies of
// a computer are looked up by role, so a character keeps its record from table to table, wherever
// it sits.
std::vector<OfflinePlayer> chooseOfflinePlayers()
{
    std::vector<OfflinePlayer> players{{kOfflineUserId, MemberState::roleId, OfflineRecord::ownPoints(),
                                        OfflineRecord::ownBankruptcies(), MemberState::account}};
    const std::vector<int> roles = shuffledComputerRoles();
    for (int seat = 1; seat < kSeatCount; ++seat) {
        // Seat 0 is the player's, so seat 1 takes the first shuffled role, seat 2 the second.
        const int role = roles[seat - 1];
        players.push_back({static_cast<uint16_t>(kFirstComputerId + seat), role, OfflineRecord::computerPoints(role),
                           OfflineRecord::computerBankruptcies(role), localized("nickname" + std::to_string(role))});
    }
    return players;
}

// Called after a won hand, not after a drawn one. With an interval of 5 it uploads at a session
// count of 5, 10 and 15.
void uploadRecordWhenDue()
{
    const int hands = TableValues::sessionHandCount.toInt();
    // The lower limit of 1 prevents a division by zero when the remote setting is 0; the upload is
    // then due at each call with a count above zero. The test for zero hands is needed because 0
    // leaves no remainder either.
    if (hands > 0 && hands % std::max(RemoteSettings::recordUploadInterval, 1) == 0)
        HttpData::updateOfflineRecord(false);
}

} // namespace

// Brings up an offline table in a fixed order: the rules get their callbacks and settings, the
// points are made good, the players join, and the start follows after a delay. The callbacks have
// to be in place before the first sendMessage, which runs the rules directly.
void Kivhall::startOffline()
{
    setUpRules();
    // Noted before the points are raised, because the test would fail afterwards. postStart uses
    // it to tell the player about the gift.
    pointsGiven_ = OfflineRecord::ownPoints() <= kPoorPoints;
    if (pointsGiven_)
        OfflineRecord::setOwnPoints(kGiftPoints);
    // Read again after the gift, so that the shared value matches the record that
    // chooseOfflinePlayers reads.
    MemberState::points = OfflineRecord::ownPoints();
    OfflineRecord::countTable();
    OnlineState::serverUserId = kOfflineUserId;
    seatOfflinePlayers();
    // Sent after the players have joined and before postStart sends Start.
    sendPresetHand();
    runAction(ax::Sequence::create(ax::DelayTime::create(kStartDelay), [this] { postStart(); }));
}

void Kivhall::setUpRules()
{
    CKivCore::initStyleTable();
    // onReceiveMessage puts the message off to the next frame. The rules can therefore answer in
    // the middle of sendMessage without the table changing under the method that sent it.
    core.setMessageCallback([this](const std::string& message, uint16_t) { onReceiveMessage(message); });
    // Unlike the messages, this callback works at once, on the rules' own record: onSessionEnd
    // writes the new points into it.
    core.setSessionCallback([this](SESSION_INFO* info) { onSessionEnd(*info); });
    core.baseStake = SessionSettings::di;
    core.taiStake = SessionSettings::tai;
    checkPresetDay();
    core.settings.claimSeconds = kDecisionSeconds;
    core.settings.discardSeconds = kDecisionSeconds;
    core.settings.resultSeconds = kResultSeconds;
    core.settings.streakLimit = RemoteSettings::streakLimit;
    const LuckSettings& luck = RemoteSettings::luck;
    core.setLuck(luck.player, luck.computer, luck.minp, luck.maxc, luck.factorp, luck.factorc);
}

void Kivhall::checkPresetDay()
{
    // Worked out anew each time the rules are set up, so the setting goes off again as soon as the
    // date no longer matches.
    core.settings.computersNeverWin = Function::formatTime("%Y%m%d") == TableValues::presetDay;
}

// Tells both sides about each player: the seats on the screen through the setters, and the rules
// through a Join message. Both get the same id, seat and points.
void Kivhall::seatOfflinePlayers()
{
    const std::vector<OfflinePlayer> players = chooseOfflinePlayers();
    seats.info.clearSeats();
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        const OfflinePlayer& player = players[seat];
        // Comes first for each player, since the setters below name the player by id alone.
        seats.info.setPlayer(player.userId, player.userId, seat);
        seats.info.setNameAndPoints(player.userId, player.nickname, player.points);
        seats.info.setDiceValue(player.userId, kNoDiceValue);
        seats.info.setPosition(player.userId, kNoPosition, 0);
        seats.setRoleId(player.userId, player.roleId);
        seats.info.setBankruptCount(player.userId, player.bankruptcies);
        // The rules know the player by this id from here on; the header and the join value carry
        // the same one.
        sendMessage(GameMsgJoin{.header = {MsgCode::Join, 0, player.userId},
                                .hand = seat,
                                .first = seat == ViewSeat::Own,
                                .points = static_cast<uint64_t>(player.points),
                                .joinValue = player.userId,
                                .nickname = player.nickname}
                        .build());
    }
    seats.info.setLevel(kOfflineUserId, static_cast<uint8_t>(MemberState::level));
    seats.info.setMaster(kOfflineUserId);
    introducePlayers();
}

void Kivhall::postStart()
{
    sendMessage(GameMsgHeader{MsgCode::Start, 0, ownUserId()}.build());
    // The exchange clears the flag, so the gift is announced once.
    if (std::exchange(pointsGiven_, false))
        seats.misc.showToast(localized("game_givepoint", kGiftPoints));
    postTableEvent(TableEvent::TableReady);
}

// Works only in debug mode. A first tile of None means that no hand was set.
void Kivhall::sendPresetHand()
{
    if (!TableValues::debugMode || TableValues::debugPresetHand[0] == Tiles::None)
        return;
    // Taking the tiles also empties the setting, so a preset hand serves one table and the next is
    // dealt as usual.
    GameMsgPreset preset{.tiles = std::exchange(TableValues::debugPresetHand, {})};
    preset.header.userId = ownUserId();
    sendMessage(preset.build());
}

// Brings in the stakes from the offline record, along with the player's current points. An online
// table is left alone.
void Kivhall::loadStakes()
{
    if (!OnlineState::offlineMode)
        return;
    seats.info.setPoints(ownUserId(), OfflineRecord::ownPoints());
    const OfflineRecord::Stakes stakes = OfflineRecord::takeStakes();
    // The rules and the session settings get the same value in one statement, so the stake that is
    // shown and the stake that is played cannot drift apart.
    core.baseStake = SessionSettings::di = stakes.base;
    core.taiStake = SessionSettings::tai = stakes.tai;
    seats.info.updateStakeText();
}

// Settles one player's change of points and hands the new total back to the rules through info.
// The player's own total goes to the offline record and MemberState, a computer's to the record of
// its role.
void Kivhall::onSessionEnd(SESSION_INFO& info)
{
    int64_t points = 0;
    if (info.userId == ownUserId()) {
        points = OfflineRecord::ownPoints() + info.change;
        // With 3000 points and a change of -4500 the sum is -1500: the player is left with 0 and
        // must leave. A sum of exactly 0 does not set mustLeave_.
        if (points < 0) {
            points = 0;
            mustLeave_ = true;
        }
        MemberState::points = points;
        OfflineRecord::setOwnPoints(points);
    } else {
        const int roleId = seats.info.getRoleId(info.userId);
        // A true result means that the computer went bankrupt, so its count is read again and the
        // player is told.
        if (OfflineRecord::settleComputer(roleId, info.change)) {
            seats.info.setBankruptCount(info.userId, OfflineRecord::computerBankruptcies(roleId));
            seats.misc.showToast(localized("game_bankrupt", seats.info.getNickname(info.userId)));
        }
        // Read after the settlement, so that the total shown is the one in the record, whatever
        // the settlement made of it.
        points = OfflineRecord::computerPoints(roleId);
    }
    info.points = points;
    seats.info.setPoints(info.userId, points);
}

/// Runs when the message arrives, so that the win's shows, which are played out before it, know the result.
void Kivhall::saveStatistics(MsgCode code, const std::string& message)
{
    GameMsgResult result;
    // A result is parsed in full, a drawn hand by its header only. An unreadable message returns
    // before the time is touched, so its time counts towards the next hand.
    if (code == MsgCode::Result ? !result.parse(message) : !result.header.parse(message))
        return;
    const int64_t now = Function::nowSeconds();
    // The hand's length is the time since the last one was saved: 1000 and then 1090 gives 90
    // seconds. The limit of 0 covers a clock that was set back.
    const OfflineRecord::Hand hand{std::max<int64_t>(now - std::exchange(lastStatisticsTime_, now), 0), swapUsed_};

    if (code == MsgCode::DrawnHand) {
        TableValues::sessionDrawnHands += 1;
        if (OnlineState::offlineMode)
            OfflineRecord::addDrawnHand(hand);
        return;
    }

    // Runs for online results too; the win's shows need it in both modes.
    noteResult(result);
    const auto row = std::ranges::find(result.players, ownUserId(), &GameMsgResult::Player::userId);
    const GameMsgResult::Player own = row != result.players.end() ? *row : GameMsgResult::Player{};
    // The amount carries no sign of its own. An amount of 300 adds 300 for a winner and takes 300
    // from a payer, and someone who is neither keeps the same total.
    if (isWinner(own.role))
        TableValues::sessionNetPoints += own.amount;
    else if (isPayer(own.role))
        TableValues::sessionNetPoints -= own.amount;

    if (OnlineState::offlineMode) {
        OfflineRecord::addResult(hand, result, own, MemberState::points.toInt64());
        uploadRecordWhenDue();
    }
}

void Kivhall::noteResult(const GameMsgResult& result)
{
    // Assigning a whole new value also empties the payers and patterns of the hand before, which
    // the loops below only append to.
    lastWin_ = {.melds = result.meldKinds, .tiles = result.tiles};
    for (const GameMsgResult::Player& player : result.players) {
        seats.info.setPoints(player.userId, static_cast<int64_t>(player.points));
        if (isWinner(player.role))
            lastWin_.winnerId = player.userId;
        else if (isPayer(player.role) && player.userId != kNoUser)
            lastWin_.payerIds.push_back(player.userId);
    }
    for (const ScoreEntry& entry : result.patterns)
        lastWin_.patterns.push_back(static_cast<uint16_t>(entry.pattern));
    // Pictures for the special patterns are loaded early, and only when this win has such
    // patterns.
    if (!WinStyle::selectSpecialStyles(lastWin_.patterns).empty())
        preloadSpecialPatternsShow();
    seats.info.refresh();
}
