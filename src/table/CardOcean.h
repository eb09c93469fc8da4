#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/scene/Node.h"
#include "rules/Tile.h"

#include <vector>

/// The discards of all four players in the middle of the table, in order, sixteen to a row and eighty at most.
class CardOcean
{
public:
    /// Its tiles are the children of the table's node "ocean", tagged with their codes.
    explicit CardOcean(ax::Node* table);

    /// Tile 0 leaves a slot empty.
    void addCard(Tile tile, bool animate);
    /// Takes the latest discard away for a claim; 0 when there is none.
    Tile takeLast();
    /// The latest discard; 0 once it is taken.
    Tile getLastCard() const { return lastTile_; }
    void clear();
    void setViewMode(bool perspective);

private:
    ax::RefPtr<ax::Node> container_;
    ax::RefPtr<ax::Node> lastSprite_;
    std::vector<Tile> tiles_;
    Tile lastTile_ = Tiles::None;
    bool perspective_ = true;
};
