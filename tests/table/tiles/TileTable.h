#pragma once

#include "support/table/BareTable.h"
#include "table/CardBottom.h"
#include "table/CardLeft.h"
#include "table/CardOcean.h"
#include "table/CardRight.h"
#include "table/CardTop.h"
#include "table/CardWall.h"

#include <algorithm>

using TileList = std::vector<Tile>;

/// All that is made of tiles, on a bare table at which the player is east.
struct TileTable : BareTable, WallSeats
{
    using BareTable::BareTable;

    CardBase* getCardViewBySeat(uint8_t seat) override { return hands[seat]; }
    uint8_t getTablePositionBySeat(uint8_t seat) const override { return seatAfter(seat, -east); }
    uint8_t getHomeWindCode() const override { return roundCode; }
    uint8_t getDealerSeat() const override { return seatAfter(east, dealerSeatOf(roundCode)); }

    void setViewMode(bool perspective)
    {
        for (CardBase* hand : hands)
            hand->setDisplayMode(perspective);
        wall.setViewMode(perspective);
        ocean.setViewMode(perspective);
    }

    /// The tagged children of one of the table's layers, from left to right, then from the bottom up.
    std::vector<ax::Node*> tilesOn(std::string_view layer) const
    {
        std::vector<ax::Node*> tiles;
        for (ax::Node* child : node()->getChildByName(layer)->getChildren()) {
            if (child->getTag() != ax::Node::INVALID_TAG)
                tiles.push_back(child);
        }
        std::ranges::sort(tiles, {}, [](ax::Node* tile) { return std::pair(tile->getX(), tile->getY()); });
        return tiles;
    }

    TileList facesOn(std::string_view layer) const
    {
        TileList faces;
        for (ax::Node* tile : tilesOn(layer))
            faces.push_back(tile->getTag());
        return faces;
    }

    int east = 0;
    uint8_t roundCode = kFirstRoundCode;
    CardBottom own{node()};
    CardRight right{node()};
    CardTop top{node()};
    CardLeft left{node()};
    std::array<CardBase*, kSeatCount> hands{&own, &right, &top, &left};
    CardWall wall{node(), this};
    CardOcean ocean{node()};
};

/// The melds' tiles, then the concealed ones.
inline TileList tilesOf(const CardBase& hand)
{
    HandSlots tiles;
    FlowerSlots flowers;
    MeldKinds kinds;
    hand.getCards(tiles, flowers, kinds);
    return {tiles.begin() + 1, tiles.begin() + 1 + hand.getCount()};
}
