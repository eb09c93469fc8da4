#pragma once

#include "table/CardBase.h"

/// The hand of the opponent at the left edge, from the top down.
class CardLeft : public CardBase
{
public:
    explicit CardLeft(ax::Node* table);

private:
    ax::Node* createFlatTile(const RowTile& tile) const override;
    ax::Node* createPerspectiveTile(const RowTile& tile) const override;
    ax::Node* createFlatFlower(int index, Tile code) const override;
};
