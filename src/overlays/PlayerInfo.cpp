/*
 * Keeps one record per seat and answers questions about players by user id, view seat or position.
 * Look-ups find a record with findBy and read it through fieldOr, which supplies the answer when
 * there is none. Changes mostly skip unknown users, but a few use findUserOrEmpty, so that data
 * which arrives before its player can wait in a free record. A record is free while its userId is
 * kNoUser. View seats follow from positions in arrangeSeats, so the positions have to be set
 * before it runs.
 */
#include "overlays/PlayerInfo.h"

#include "overlays/PanelMenu.h"
#include "table/TableTerms.h"
#include "table/TableValues.h"

#include <algorithm>
#include <utility>

namespace {

using SEAT = PlayerInfo::SEAT;

constexpr uint8_t kLowestLevel = 1;
constexpr uint8_t kHighestLevel = 21;

// Returns the first match in array order, or null. type_identity_t leaves Field to be deduced from
// the member pointer alone, so the value may be of another type that converts to it. The pointer
// leads into seats_, where arrangeSeats may put another player's record in the same place.
template <class Field>
const SEAT* findBy(const std::array<SEAT, kSeatCount>& seats, Field SEAT::*field, std::type_identity_t<Field> value)
{
    const auto found = std::ranges::find(seats, value, field);
    return found == seats.end() ? nullptr : &*found;
}

// Returns a copy. The fallback converts to the field's type, so {} stands for an empty nickname
// and 0 for a CryptNum.
template <class Field>
Field fieldOr(const SEAT* record, Field SEAT::*field, std::type_identity_t<Field> otherwise)
{
    return record ? record->*field : otherwise;
}

template <class Field>
void setField(SEAT* record, Field SEAT::*field, std::type_identity_t<Field> value)
{
    if (record)
        record->*field = value;
}

} // namespace

PlayerInfo::PlayerInfo(ax::Node* parent) : parent_(parent), menu_(std::make_unique<PanelMenu>(parent)) {}

// Defined here because unique_ptr needs the complete PanelMenu to delete it, and the header only
// declares that class.
PlayerInfo::~PlayerInfo() = default;

const SEAT* PlayerInfo::findUser(uint16_t userId) const
{
    return findBy(seats_, &SEAT::userId, userId);
}

SEAT* PlayerInfo::findUser(uint16_t userId)
{
    // as_const picks the const overload; without it the function would call itself. The cast takes
    // away only the const added here.
    return const_cast<SEAT*>(std::as_const(*this).findUser(userId));
}

SEAT* PlayerInfo::findUserOrEmpty(uint16_t userId)
{
    SEAT* record = findUser(userId);
    // Null only when the user is unknown and no record is free.
    return record ? record : findUser(kNoUser);
}

const SEAT* PlayerInfo::findSeat(uint8_t seat) const
{
    return findBy(seats_, &SEAT::seat, seat);
}

uint8_t PlayerInfo::getSeat(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::seat, ViewSeat::None);
}

uint16_t PlayerInfo::getUserIdBySeat(uint8_t seat) const
{
    return fieldOr(findSeat(seat), &SEAT::userId, kNoUser);
}

std::string PlayerInfo::getNickname(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::nickname, {});
}

int PlayerInfo::getRoleId(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::roleId, -1);
}

int PlayerInfo::getRoleIdBySeat(uint8_t seat) const
{
    return fieldOr(findSeat(seat), &SEAT::roleId, -1);
}

int PlayerInfo::getUploadRoleId(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::uploadRoleId, 0);
}

int PlayerInfo::getUploadRoleIdBySeat(uint8_t seat) const
{
    return fieldOr(findSeat(seat), &SEAT::uploadRoleId, 0);
}

uint16_t PlayerInfo::getUserIdByUploadRoleId(int uploadRoleId) const
{
    return fieldOr(findBy(seats_, &SEAT::uploadRoleId, uploadRoleId), &SEAT::userId, kNoUser);
}

uint8_t PlayerInfo::getPosition(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::position, kNoPosition);
}

uint8_t PlayerInfo::getPositionBySeat(uint8_t seat) const
{
    return fieldOr(findSeat(seat), &SEAT::position, kNoPosition);
}

uint64_t PlayerInfo::getPoints(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::points, 0).toUInt64();
}

uint8_t PlayerInfo::getStreak(uint16_t userId) const
{
    // An unknown user gives 255, a known one who isn't dealing gives 0.
    return static_cast<uint8_t>(fieldOr(findUser(userId), &SEAT::streak, kNone).toUInt());
}

uint8_t PlayerInfo::getStreakSeat() const
{
    // setPosition clears the other streaks whenever it sets one, so the first record above 0 is
    // the dealer's.
    const auto dealer = std::ranges::find_if(seats_, [](const SEAT& record) { return record.streak > 0; });
    return dealer == seats_.end() ? ViewSeat::None : dealer->seat;
}

uint8_t PlayerInfo::getSignal(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::signal, kUnknownSignal);
}

bool PlayerInfo::isMaster(uint16_t userId) const
{
    return fieldOr(findUser(userId), &SEAT::master, false);
}

void PlayerInfo::clearSeats()
{
    for (SEAT& record : seats_)
        record = {.signal = kUnknownSignal, .bankruptCount = record.bankruptCount};
}

bool PlayerInfo::setPlayer(uint16_t userId, int uploadRoleId, uint8_t seat)
{
    SEAT* record = findUserOrEmpty(userId);
    // A user already at the table keeps the record, and with it name, points and position. A new
    // one takes over what waits in the free record, such as a name from setNameAndPoints.
    if (!record)
        return false;
    record->userId = userId;
    record->uploadRoleId = uploadRoleId;
    record->seat = seat;
    return true;
}

bool PlayerInfo::replaceUser(uint16_t oldId, uint16_t newId, int uploadRoleId)
{
    SEAT* record = findUser(oldId);
    if (!record)
        return false;
    // Only these two fields change, so the new user inherits seat, position, points and nickname.
    record->userId = newId;
    record->uploadRoleId = uploadRoleId;
    return true;
}

void PlayerInfo::setNameAndPoints(uint16_t userId, const std::string& nickname, int64_t points)
{
    // The userId isn't written here, so the record of an unknown user stays free until setPlayer
    // claims it. A second unknown user before that would overwrite the first one's name and
    // points.
    if (SEAT* record = findUserOrEmpty(userId)) {
        record->nickname = nickname.empty() ? "-" : nickname;
        record->points = points;
    }
}

void PlayerInfo::setPoints(uint16_t userId, int64_t points)
{
    setField(findUser(userId), &SEAT::points, points);
}

void PlayerInfo::setRoleId(uint16_t userId, int roleId)
{
    setField(findUser(userId), &SEAT::roleId, roleId);
}

void PlayerInfo::setPosition(uint16_t userId, uint8_t position, uint8_t streak)
{
    SEAT* record = findUser(userId);
    // Leaves before the streaks are cleared, so an unknown user can't cost the dealer the deal.
    if (!record)
        return;
    // If A has streak 2 and B is set to 1, A drops to 0. Setting B to 0 leaves A's streak alone.
    if (streak > 0) {
        for (SEAT& other : seats_)
            other.streak = 0;
    }
    record->position = position;
    record->streak = streak;
}

void PlayerInfo::setLevel(uint16_t userId, uint8_t level)
{
    // Level 0 becomes 1, and 30 becomes 21.
    setField(findUser(userId), &SEAT::level, std::clamp(level, kLowestLevel, kHighestLevel));
}

void PlayerInfo::setDiceValue(uint16_t userId, uint8_t value)
{
    setField(findUser(userId), &SEAT::diceValue, value);
}

void PlayerInfo::setSignal(uint16_t userId, uint8_t signal)
{
    if (SEAT* record = findUser(userId)) {
        record->signal = signal;
        // Runs for any known user, whereas setSignalAndNearIp leaves the panel to the next
        // refresh.
        updateSelf();
    }
}

void PlayerInfo::setSignalAndNearIp(uint16_t userId, uint8_t signal, bool nearIp)
{
    if (SEAT* record = findUser(userId)) {
        record->signal = signal;
        record->nearIp = nearIp;
    }
}

void PlayerInfo::setNearIp(uint16_t userId, bool nearIp)
{
    for (SEAT& record : seats_) {
        if (userId == kNoUser || record.userId == userId)
            record.nearIp = nearIp;
    }
}

void PlayerInfo::setMaster(uint16_t userId)
{
    // Rewrites the flag in every record, so an id that nobody has leaves the table without a
    // master.
    for (SEAT& record : seats_)
        record.master = record.userId == userId;
}

void PlayerInfo::setBankruptCount(uint16_t userId, int count)
{
    setField(findUserOrEmpty(userId), &SEAT::bankruptCount, count);
}

void PlayerInfo::arrangeSeats()
{
    // Built apart, since seats_ is still being searched; writing in place could overwrite a player
    // not yet reached.
    std::array<SEAT, kSeatCount> arranged{};
    uint8_t nextSeat = ViewSeat::Own;
    uint8_t position = getPosition(ownUserId());
    for (int turn = 0; turn < kSeatCount; ++turn) {
        // With the own player at position 2 and steps to 3, 0 and 1, those four get view seats 0
        // to 3. If nobody is at 3, the player at 0 gets seat 1, as nextSeat moves only on a find.
        if (const SEAT* record = findBy(seats_, &SEAT::position, position)) {
            arranged[nextSeat] = *record;
            arranged[nextSeat].seat = nextSeat;
            ++nextSeat;
        }
        // An own player without a position is looked for under kNoPosition first, and the search
        // then goes on from 0.
        position = position == kNoPosition ? 0 : seatAfter(position);
    }
    // Records whose position was not visited are dropped, and the places left over hold default
    // records.
    seats_ = arranged;
}
