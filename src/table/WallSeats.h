#pragma once

#include <cstdint>

class CardBase;

/// What the wall has to know of the seats in order to break and to deal. All seats are view seats.
class WallSeats
{
public:
    /// Null for a seat above 3.
    virtual CardBase* getCardViewBySeat(uint8_t seat) = 0;
    /// 255 for an empty seat.
    virtual uint8_t getTablePositionBySeat(uint8_t seat) const = 0;
    virtual uint8_t getHomeWindCode() const = 0;
    /// 255 when nobody deals.
    virtual uint8_t getDealerSeat() const = 0;

protected:
    ~WallSeats() = default;
};
