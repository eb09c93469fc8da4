// Who sits at an online table: the players as the server introduces them, and those who come and go.

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Text.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

#include <algorithm>

namespace {

/// A computer that stands in for a player gets this, with the player's user id, as its picture's id.
constexpr uint32_t kStandInMark = 0xFFFF0000;

// Rules out the own seat and any value beyond the table, so that nobody is replaced in a seat that
// is not an opponent's.
bool isOpponentSeat(uint8_t seat)
{
    return seat != ViewSeat::Own && seat < kSeatCount;
}

/// False when the text is the same.
bool changeText(std::string& stored, const std::string& received)
{
    if (stored == received)
        return false;
    stored = received;
    trimString(stored);
    return true;
}

} // namespace

// Seats a whole new list of players. It has nothing to play out over time, so the pump may go on
// at once.
Kivhall::Hold Kivhall::playPlayers(const GameMsgPlayers& message)
{
    // Kept for the Balance message, which makes the player leave only when this is not zero.
    escapePoints_ = message.escapePoints;
    seatPlayers(message.players);
    introducePlayers();
    // Only the table's master starts the game. The test relies on seatPlayers, which has just
    // taken the master from the message.
    if (seats.info.isMaster(ownUserId()))
        sendMessage(GameMsgHeader{MsgCode::Start, 0, ownUserId()}.build());
    postTableEvent(TableEvent::TableReady);
    return Hold::Released;
}

/// The others follow the own player round the screen in the order of their table positions.
void Kivhall::seatPlayers(std::span<const TablePlayer> players)
{
    // The seats are emptied before the list is searched. If the player is not in it, the table
    // stays empty, because the others are placed relative to that player.
    seats.info.clearSeats();
    const auto own = std::ranges::find(players, ownUserId(), &TablePlayer::userId);
    if (own == players.end())
        return;
    seatPlayer(*own, ViewSeat::Own);
    for (uint8_t seat = ViewSeat::Right; seat < kSeatCount; ++seat) {
        // For each seat on the screen, looks for the player who sits that many places after the
        // own position. Entries without a user are passed over, and a seat with no match stays
        // empty.
        const auto player = std::ranges::find_if(players, [&](const TablePlayer& other) {
            return other.userId != kNoUser && other.userId != own->userId &&
                   other.position == seatAfter(own->position, seat);
        });
        if (player != players.end())
            seatPlayer(*player, seat);
    }
}

// Sets every value that belongs to a seat, so nothing remains of whoever sat there before.
// applyTableState then replaces some of these defaults with the values of the running hand.
void Kivhall::seatPlayer(const TablePlayer& player, uint8_t seat)
{
    const uint16_t id = player.userId;
    const bool own = seat == ViewSeat::Own;
    // The player's own picture id comes from the account, not from the message.
    seats.info.setPlayer(id, own ? MemberState::userId.toInt() : static_cast<int>(player.uploadRoleId), seat);
    seats.info.setDiceValue(id, kNoDiceValue);
    seats.info.setPosition(id, kNoPosition, 0);
    seats.info.setSignalAndNearIp(id, kUnknownSignal, false);
    // A computer gets a name made up on this side and role 0, whatever the message says.
    seats.info.setNameAndPoints(id, isComputer(id) ? MahjongUser::computerNickname(id) : player.nickname,
                                static_cast<int64_t>(player.points));
    seats.info.setLevel(id, player.level);
    seats.setRoleId(id, isComputer(id) ? 0 : App::normalizeRoleId(player.roleId));
    // Has to follow the call that marks the signal as unknown, or the own seat would show no
    // signal.
    if (own)
        seats.info.setSignal(id, kBestSignal);
    if (player.master == 1)
        seats.info.setMaster(id);
}

// Runs once the seats are filled. Players who come or go later bring their own refresh and
// loadVoices, because the voices depend on who is seated.
void Kivhall::introducePlayers()
{
    seats.info.refresh();
    seats.info.showPlayerInfo(true, true, true);
    seats.loadVoices();
}

/// Shows a hand that is under way to a player who has just come in.
void Kivhall::applyTableState(const GameMsgSeats& state)
{
    escapePoints_ = state.escapePoints;
    handInProgress_ = true;
    // The hands and the discards are emptied first, since the tiles below are added one by one to
    // what is there.
    seats.resetHands();
    ocean_.clear();

    // Copies the players out of the larger seat records, so that seatPlayers can serve both this
    // message and the plain list of players.
    std::array<TablePlayer, kSeatCount> players;
    std::ranges::transform(state.seats, players.begin(), &GameMsgSeats::Seat::player);
    seatPlayers(players);
    // Follows seatPlayers, which resets the dice, position and signal of each seat; the other way
    // round, the restored values would be lost.
    for (const GameMsgSeats::Seat& seat : state.seats)
        restoreSeat(seat);
    seats.info.showHomeWind(state.roundCode);
    for (const GameMsgSeats::Hand& hand : state.hands)
        restoreHand(hand);

    wall_.resetWall(false);
    // The wall is built whole, opened where the dice say, and then brought to the ends given by
    // the message, which accounts for the tiles already taken.
    wall_.breakWall(state.dice);
    wall_.syncWall(state.wallFront, state.wallBack);
    for (const Tile tile : state.discards) {
        // The list has a place for tiles not yet discarded; those hold None and must not be laid
        // down.
        if (tile != Tiles::None)
            ocean_.addCard(tile, false);
    }
    introducePlayers();
    finishSeating();
    postTableEvent(TableEvent::TableReady);
}

// Puts back what belongs to a player in the running hand: dice, position, dealer streak and
// whether the hand is listening.
void Kivhall::restoreSeat(const GameMsgSeats::Seat& seat)
{
    const uint16_t id = seat.player.userId;
    if (id == kNoUser)
        return;
    const bool own = id == ownUserId();
    seats.info.setDiceValue(id, seat.diceValue);
    seats.info.setPosition(id, seat.player.position, seat.dealerStreak);
    seats.info.setSignalAndNearIp(id, own ? kBestSignal : 0, false);
    seats.showListen(id, seat.listening == 1);
    // The own hand keeps the listening state itself, apart from the mark shown at the seat.
    if (own)
        ownHand().setListen(seat.listening == 1);
}

void Kivhall::restoreHand(const GameMsgSeats::Hand& hand)
{
    // A hand whose user has no seat here has no view and is passed over.
    CardBase* view = seats.getCardView(hand.userId);
    if (!view)
        return;
    view->setCards(hand.tiles, hand.kinds);
    if (hand.userId != ownUserId())
        view->setCounts(hand.meldEnd, hand.count);
    for (const Tile flower : hand.flowers)
        view->addFlower(flower, false);
    // Drawn once at the end, when the tiles, counts and flowers are all in place.
    view->refresh(HandMode::Standing);
}

void Kivhall::applyTableTexts(const GameMsgTexts& texts)
{
    // Both calls are made before the test. Written straight into the condition, a changed note
    // would skip the second call and leave the old password stored.
    const bool newNote = changeText(SessionSettings::note, texts.second);
    const bool newPassword = changeText(SessionSettings::password, texts.first);
    // The master is not told.
    if ((newNote || newPassword) && !SessionSettings::ownIsMaster)
        seats.misc.showToast(localized("game_changenotepass"));
}

/// Marks the players who share a network address; one alone shares it with nobody.
Kivhall::Hold Kivhall::playSeatMarks(const GameMsgUserList& message)
{
    std::vector<uint16_t> sharing(message.userIds.begin(), message.userIds.end());
    // Empty places go first, because the size of the list decides below. One id left gives a size
    // of 1 and no mark; two ids mark both players.
    std::erase(sharing, kNoUser);
    seats.info.setNearIp(kNoUser, false);
    for (const uint16_t userId : sharing)
        seats.info.setNearIp(userId, sharing.size() > 1);
    seats.info.refresh();
    return Hold::Released;
}

Kivhall::Hold Kivhall::playMaster(const GameMsgMaster& message)
{
    // The message names the master by picture id, so it is turned into a table id first. When
    // nobody here has that id, the master stays as it was.
    const uint16_t master = seats.info.getUserIdByUploadRoleId(static_cast<int>(message.uploadRoleId));
    if (master == kNoUser)
        return Hold::Released;
    seats.info.setMaster(master);
    seats.info.refresh();
    // Set before the toast, which picks its text by it.
    SessionSettings::ownIsMaster = master == ownUserId();
    seats.misc.showToast(SessionSettings::ownIsMaster
                             ? localized("game_tobemaster")
                             : localized("game_masterchanged", seats.info.getNickname(master)));
    return Hold::Released;
}

// Puts a computer in the place of a player who left, so that the hand can go on with every seat
// taken.
Kivhall::Hold Kivhall::playPlayerLeft(const GameMsgUserJoin& message)
{
    const uint16_t leaver = message.header.userId;
    if (message.newMasterId != kNoUser)
        seats.info.setMaster(message.newMasterId);

    if (leaver != kNoUser && isOpponentSeat(seats.info.getSeat(leaver))) {
        // Name, role and picture are read before replaceUser, since the id no longer has a seat
        // afterwards and the toast still needs them.
        const std::string nickname = seats.info.getNickname(leaver);
        const int roleId = seats.info.getRoleId(leaver);
        const int uploadRoleId = seats.info.getUploadRoleId(leaver);
        // For leaver 5 the picture id is 0xFFFF0005, which keeps the player's id readable in its
        // low half.
        seats.replaceUser(leaver, message.computerId, static_cast<int>(kStandInMark | leaver), 0);
        if (!nickname.empty())
            announceLeaver(nickname, roleId, uploadRoleId);
    }
    SessionSettings::ownIsMaster = std::ranges::count_if(seats.getOthers(ownUserId()), isComputer) >= kSeatCount - 1;
    return Hold::Released;
}

void Kivhall::announceLeaver(const std::string& nickname, int roleId, int uploadRoleId)
{
    seats.playEffect(SOUNDID::PlayerLeft);
    seats.misc.showToastPlayer(localized("game_userexit", nickname), roleId, uploadRoleId);
    seats.info.refresh();
    seats.loadVoices();
}

// The reverse of playPlayerLeft: a person takes the seat of the computer named in the message. If
// that computer has no opponent's seat, only the refresh and the voices follow.
Kivhall::Hold Kivhall::playPlayerJoined(const GameMsgUserRejoin& message)
{
    const uint16_t newcomer = message.header.userId;
    if (message.computerId != kNoUser && isOpponentSeat(seats.info.getSeat(message.computerId))) {
        const int roleId = App::normalizeRoleId(message.roleId);
        // Has to come before the setters below, which address the seat by the newcomer's id.
        seats.replaceUser(message.computerId, newcomer, static_cast<int>(message.uploadRoleId), roleId);
        seats.info.setNameAndPoints(newcomer, message.nickname, static_cast<int64_t>(message.points));
        seats.info.setLevel(newcomer, message.level);
        // Starts as unknown, so the computer's values do not pass to the newcomer.
        seats.info.setSignalAndNearIp(newcomer, kUnknownSignal, false);
        seats.misc.showToastPlayer(localized("game_userjoin", message.nickname), roleId, message.uploadRoleId);
        seats.playEffect(SOUNDID::PlayerJoined);
    }
    seats.info.refresh();
    seats.loadVoices();
    return Hold::Released;
}

Kivhall::Hold Kivhall::playLevel(const GameMsgUserValue& message)
{
    // The player is named in the body of the message, not by its header.
    seats.info.setLevel(message.userId, message.value);
    seats.info.refresh();
    return Hold::Released;
}
