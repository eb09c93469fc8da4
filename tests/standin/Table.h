#pragma once

#include "rules/CKivCore.h"
#include "rules/GameMsgOnline.h"
#include "rules/LobbyMsg.h"

#include <array>
#include <functional>

namespace standin {

/// A member at a table, as the lobby knows them.
struct Guest
{
    uint16_t userNumber = 0;
    uint32_t memberId = 0;
    uint16_t roleId = 1;
    uint64_t points = 0;
    std::string nickname;
};

/// One table of the game server, played by the offline rules with computers in the seats that no member holds. Its
/// master starts the session; a member who leaves hands the seat back to a computer. Not safe from several threads.
class Table
{
public:
    /// Sends a message to one member at the table.
    using Send = std::function<void(uint16_t userNumber, const std::string& message)>;
    /// A member's points after a hand.
    using Settle = std::function<void(uint16_t userNumber, uint64_t points)>;

    Table(const ListedSession& listing, Send send, Settle settle);

    /// False when every seat is a member's. The newcomer is told who sits where, the others of the newcomer.
    bool seat(const Guest& guest);
    /// False when the user has no seat here.
    bool leave(uint16_t userNumber);
    /// From a member at the table; what the rules do not take is dropped.
    void receive(uint16_t userNumber, const std::string& message);

    bool hasGuests() const;
    /// The rules' luck assist shuffles with a seed of its own, so only a table without it plays the same session
    /// again after the same `seedRandom`.
    void turnLuckOff();
    /// As the lobby lists it: members only.
    const ListedSession& listing() const { return listing_; }

private:
    struct Place
    {
        Guest guest;
        /// The computer that plays while no member sits here.
        uint16_t computerId = 0;

        uint16_t userId() const { return guest.userNumber != 0 ? guest.userNumber : computerId; }
    };

    /// Who sits where, as a newcomer is told.
    GameMsgPlayers players() const;
    /// The hand under way as that member may see it.
    GameMsgSeats handsFor(uint16_t viewer);
    void route(const std::string& message, uint16_t addressee);
    void settle(SESSION_INFO& info);

    ListedSession listing_;
    Send send_;
    Settle settle_;
    std::array<Place, kSeatCount> places_;
    /// The member who starts the session; 0 while there is none.
    uint16_t masterId_ = 0;
    bool started_ = false;
    CKivCore core_;
};

} // namespace standin
