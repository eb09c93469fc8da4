#pragma once

#include "table/CardBase.h"

/// The hand of the opponent at the right edge, from the bottom up.
class CardRight : public CardBase
{
public:
    explicit CardRight(ax::Node* table);

private:
    ax::Node* createFlatTile(const RowTile& tile) const override;
    ax::Node* createPerspectiveTile(const RowTile& tile) const override;
    ax::Node* createFlatFlower(int index, Tile code) const override;
};
