#pragma once

// A finished hand laid out in one row, as the result panel and the show of a big pattern present it.

#include "platform/engine/base/Geometry.h"
#include "rules/GameTerms.h"

#include <vector>

namespace ax {
class Node;
}

/// The width of an unscaled tile.
inline constexpr float kHandRowPitch = 82;

struct LaidTile
{
    enum class Kind { Melded, Stacked, Concealed };

    /// Of its bottom left corner.
    ax::Vec2 position;
    /// `Tiles::None` shows the back.
    Tile face = Tiles::None;
    Kind kind = Kind::Concealed;
};

/// In the order of drawing, from x = 0: the melds, each kong with a tile stacked on its middle, and after the gap the
/// concealed tiles.
std::vector<LaidTile> layOutHand(const MeldKinds& meldKinds, const HandSlots& tiles, float gap);
/// The tile's picture at its position, tagged with its face.
ax::Node* addLaidTile(ax::Node* parent, const LaidTile& tile);
