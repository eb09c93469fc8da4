#pragma once

#include <string_view>

struct Placement;

namespace ax {
class Node;
}

constexpr std::string_view kSwapOfferSwitchName = "skip";

/// Adds the check box `kSwapOfferSwitchName`, which shows and sets whether this table makes no more offers to swap
/// tiles.
void addSwapOfferSwitch(ax::Node* parent, const Placement& placement);
