#pragma once

struct Placement;

namespace ax {
class Node;
}

/// Adds the check box "skip", which shows and sets whether this table makes no more offers to swap tiles.
void addSwapOfferSwitch(ax::Node* parent, const Placement& placement);
