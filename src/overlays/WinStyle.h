#pragma once

#include "rules/GameTerms.h"

#include <string>
#include <vector>

namespace ax {
class Node;
}

/// The show for a win with one of the big patterns: the winner's picture, the patterns' names in brush script, and
/// the hand. It ends by posting `SpecialPatternsShown`, at once when it cannot play.
class WinStyle
{
public:
    explicit WinStyle(ax::Node* table) : table_(table) {}

    /// Those of the pattern ids that have a show, in their order.
    static std::vector<uint16_t> selectSpecialStyles(const std::vector<uint16_t>& patterns);

    /// False, and nothing happens, without patterns.
    bool show(const std::vector<uint16_t>& patterns, const std::string& nickname, int roleId, uint32_t uploadRoleId,
              const MeldKinds& meldKinds, const HandSlots& tiles);
    void hide();

private:
    ax::Node* table_;
};
