/*
 * Links the hands to their table and finds them by user or by seat; the pointers returned lead
 * into the table itself.
 */
#include "rules/TableState.h"

#include <algorithm>

TableState::TableState()
{
    for (CKivCard& hand : hands)
        hand.owner = this;
}

CKivCard* TableState::handOf(uint16_t userId)
{
    if (userId == kNobody)
        return nullptr;
    // If several hands match, the first in the array wins.
    const auto found = std::ranges::find(hands, userId, &CKivCard::userId);
    return found != hands.end() ? &*found : nullptr;
}

CKivCard* TableState::handAt(int seat)
{
    const auto found = std::ranges::find(hands, seat, &CKivCard::seatPosition);
    return found != hands.end() ? &*found : nullptr;
}
