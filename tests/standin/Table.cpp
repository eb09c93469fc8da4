/*
 * Runs one table by putting members into seats that the offline rules fill with computers. What a
 * member sends passes through receive to the rules, and their messages come back through route to
 * the members concerned. The index of a place is also the index of its hand in the rules and of
 * its seat in the listing, so the three must change together. Points after a hand come back
 * through settle.
 */
#include "standin/Table.h"

#include "rules/GameMsgOnline.h"
#include "rules/MsgFields.h"

#include <algorithm>

namespace standin {

namespace {

// What a member may tell the rules. The rest, such as the header-less leave and background messages, would stop them.
constexpr MsgCode kForwarded[] = {MsgCode::Start, MsgCode::Discard,  MsgCode::ReadyAnswer, MsgCode::Draw,
                                  MsgCode::Claim, MsgCode::AutoPlay, MsgCode::AutoAnswer,  MsgCode::Continue};
constexpr uint64_t kComputerPoints = 30000;
constexpr uint8_t kPromptSeconds = 10;
// Chosen by seat modulo 3: seats 0, 1 and 2 take 3, 5 and 7, and a seat 3 would take 3 again.
constexpr int kComputerRoles[] = {3, 5, 7};

bool isForwarded(MsgCode code)
{
    return std::ranges::find(kForwarded, code) != std::end(kForwarded);
}

} // namespace

// Gives each place its computer, sets the stakes and time limits, and only then lets the computers
// join. The two callbacks hold this table's address, so it must stay where it was built.
Table::Table(const ListedSession& listing, Send send, Settle settle)
    : listing_(listing), send_(std::move(send)), settle_(std::move(settle))
{
    // The listing may arrive with seats filled in, but a new table has no members yet.
    listing_.seats = {};
    for (int seat = 0; seat < kSeatCount; ++seat)
        places_[seat].computerId = static_cast<uint16_t>(kFirstComputerId + 1 + seat);
    CKivCore::initStyleTable();
    core_.baseStake = listing.terms.di;
    core_.taiStake = listing.terms.tai;
    core_.settings.claimSeconds = kPromptSeconds;
    core_.settings.discardSeconds = kPromptSeconds;
    core_.settings.resultSeconds = kPromptSeconds;
    core_.setMessageCallback([this](const std::string& message, uint16_t addressee) { route(message, addressee); });
    core_.setSessionCallback([this](SESSION_INFO* info) { this->settle(*info); });
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        const Place& place = places_[seat];
        core_.receiveMessage(GameMsgJoin{.header = {MsgCode::Join, 0, place.computerId},
                                         .hand = seat,
                                         .first = seat == 0,
                                         .points = kComputerPoints,
                                         .joinValue = place.computerId,
                                         .nickname = "Computer" + std::to_string(seat)}
                                 .build());
    }
}

bool Table::seat(const Guest& guest)
{
    const auto free = std::ranges::find_if(places_, [](const Place& place) { return place.guest.userNumber == 0; });
    if (free == places_.end())
        return false;
    const auto seat = static_cast<size_t>(free - places_.begin());
    const uint16_t computerId = free->computerId;
    // The member takes over the computer's seat and its hand; only points and nickname are then
    // overwritten with their own.
    core_.replacePlayer(computerId, guest.userNumber);
    CKivCard& hand = core_.table().hands[seat];
    hand.points = guest.points;
    hand.nickname = guest.nickname;
    // The first member to sit down becomes master and stays so until leaving.
    if (masterId_ == 0)
        masterId_ = guest.userNumber;
    // Those already here hear of the newcomer; the newcomer hears of everyone.
    route(GameMsgUserRejoin{.header = {MsgCode::PlayerJoined, 0, guest.userNumber},
                            .computerId = computerId,
                            .points = guest.points,
                            .roleId = guest.roleId,
                            .level = 1,
                            .nickname = guest.nickname}
              .build(),
          0);
    // The place is filled only after route, which therefore passed the newcomer by, and before
    // players, which has to include them.
    free->guest = guest;
    listing_.seats[seat] = guest.userNumber;
    send_(guest.userNumber, players().build());
    // A hand under way is shown to the newcomer once, on arrival.
    if (started_)
        send_(guest.userNumber, handsFor(guest.userNumber).build());
    return true;
}

bool Table::leave(uint16_t userNumber)
{
    const auto held = std::ranges::find(places_, userNumber, [](const Place& place) { return place.guest.userNumber; });
    // Free places carry user number 0, so a search for 0 would find one of them; the first test
    // rules that out.
    if (userNumber == 0 || held == places_.end())
        return false;
    core_.replacePlayer(userNumber, held->computerId);
    // Cleared before the search for a new master and before route, so the leaver is neither chosen
    // nor written to.
    held->guest = {};
    listing_.seats[held - places_.begin()] = 0;
    uint16_t newMaster = 0;
    if (masterId_ == userNumber) {
        const auto next = std::ranges::find_if(places_, [](const Place& place) { return place.guest.userNumber != 0; });
        // The next master is the first member in seat order. If master 7 leaves and 9 remains, the
        // message carries 9; it carries 0 when the leaver was not the master or nobody is left.
        masterId_ = newMaster = next != places_.end() ? next->guest.userNumber : 0;
    }
    route(GameMsgUserJoin{{MsgCode::PlayerLeft, 0, userNumber}, held->computerId, newMaster}.build(), 0);
    return true;
}

// Chat goes straight to the other members and not back to its sender; the rules do not see it.
void Table::receive(uint16_t userNumber, const std::string& message)
{
    const MsgCode code = codeOf(message);
    if (code == MsgCode::Chat) {
        for (const Place& place : places_) {
            if (place.guest.userNumber != 0 && place.guest.userNumber != userNumber)
                send_(place.guest.userNumber, message);
        }
    } else if (isForwarded(code)) {
        // Set by the first Start that is passed on and not reset, so from then on a newcomer is
        // also sent the hands.
        started_ = started_ || code == MsgCode::Start;
        core_.receiveMessage(message);
    }
}

bool Table::hasGuests() const
{
    return std::ranges::any_of(places_, [](const Place& place) { return place.guest.userNumber != 0; });
}

void Table::turnLuckOff()
{
    core_.setLuck(0, 0, 0, 0, 0, 0);
}

// Takes points and names from the rules' hands, which are current for computers and members alike,
// and identity and role from the places.
GameMsgPlayers Table::players() const
{
    // The escape points are five times the base stake: a di of 100 gives 500.
    GameMsgPlayers players{.header = {MsgCode::Players}, .escapePoints = listing_.terms.di * 5};
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        const Place& place = places_[seat];
        const CKivCard& hand = core_.table().hands[seat];
        const bool member = place.guest.userNumber != 0;
        players.players[seat] = {.userId = place.userId(),
                                 .points = hand.points,
                                 .master = static_cast<uint8_t>(member && place.guest.userNumber == masterId_),
                                 // Once the session has begun, the draw for seats has placed each hand.
                                 .position = started_ ? hand.seatPosition : seat,
                                 .roleId =
                                     static_cast<uint16_t>(member ? place.guest.roleId : kComputerRoles[seat % 3]),
                                 .level = 1,
                                 .nickname = hand.nickname};
    }
    return players;
}

// Builds a picture of the table for one viewer. What lies open is copied for each hand, while
// concealed tiles depend on who is looking.
GameMsgSeats Table::handsFor(uint16_t viewer)
{
    const TableState& table = core_.table();
    GameMsgSeats state{.header = {MsgCode::TableState, 0, viewer},
                       .roundCode = table.roundCode,
                       .wallFront = static_cast<uint8_t>(table.wall.front),
                       .wallBack = static_cast<uint8_t>(table.wall.back),
                       .escapePoints = listing_.terms.di * 5,
                       .dice = table.handDice,
                       .discards = table.discards};
    const GameMsgPlayers seated = players();
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        const CKivCard& hand = table.hands[seat];
        GameMsgSeats::Hand& shown = state.hands[seat];
        // The count covers the whole hand for each seat, so the viewer learns how many tiles
        // another player holds, though not which.
        shown = {.userId = hand.userId,
                 .meldEnd = static_cast<uint8_t>(hand.concealedStart),
                 .count = static_cast<uint8_t>(hand.lastIndex)};
        std::ranges::copy_if(hand.meldKinds, std::back_inserter(shown.kinds),
                             [](MeldKind kind) { return kind != MeldKind::None; });
        std::ranges::copy_if(hand.flowers, std::back_inserter(shown.flowers), [](Tile tile) { return tile != 0; });
        // Only the viewer's own concealed tiles are shown.
        const int lastShown = hand.userId == viewer ? hand.lastIndex : hand.concealedStart - 1;
        // Slots count from 1. With concealedStart 4 and lastIndex 16, the viewer's own hand yields
        // slots 1 to 16 and another hand slots 1 to 3.
        for (int slot = 1; slot <= lastShown; ++slot)
            shown.tiles.push_back(hand.tiles[slot]);
        state.seats[seat] = {.player = seated.players[seat],
                             .listening = hand.readyDeclared,
                             .diceValue = hand.windIndex,
                             .dealerStreak = static_cast<uint8_t>(hand.dealerStreak)};
    }
    return state;
}

// Addressee 0 means each member at the table. A message to a computer's number matches no guest
// and goes nowhere.
void Table::route(const std::string& message, uint16_t addressee)
{
    for (const Place& place : places_) {
        if (place.guest.userNumber != 0 && (addressee == 0 || addressee == place.guest.userNumber))
            send_(place.guest.userNumber, message);
    }
}

void Table::settle(SESSION_INFO& info)
{
    // The sum is taken as a signed number and stops at 0: 300 points with a change of -500 become
    // 0 instead of wrapping to a huge unsigned value.
    const int64_t after = std::max<int64_t>(0, static_cast<int64_t>(info.points) + info.change);
    // The new total goes back through the reference to the rules, for computers too; only members
    // are reported and told below.
    info.points = static_cast<uint64_t>(after);
    if (!isComputer(info.userId)) {
        settle_(info.userId, info.points);
        route(GameMsgAmount{MsgCode::OwnPoints, info.points}.build(), info.userId);
    }
}

} // namespace standin
