#pragma once

#include "table/CardBase.h"

/// The hand of the opponent across the table, from right to left.
class CardTop : public CardBase
{
public:
    explicit CardTop(ax::Node* table);

private:
    ax::Node* createFlatTile(const RowTile& tile) const override;
    ax::Node* createPerspectiveTile(const RowTile& tile) const override;
    ax::Node* createFlatFlower(int index, Tile code) const override;
};
