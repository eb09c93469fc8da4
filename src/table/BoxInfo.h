#pragma once

#include "rules/GameTerms.h"

#include <span>

namespace ax {
class Node;
}

/// The box "boxinfo" on the table: the wind of each seat, a light for whose turn it is, and the number of tiles that
/// can still be drawn. Before `show`, nothing has any effect.
class BoxInfo
{
public:
    explicit BoxInfo(ax::Node* table) : table_(table) {}

    /// The light goes round until the winds are known.
    void show();
    void setVisible(bool visible);
    /// The table position at each view seat.
    void setSeatWinds(std::span<const uint8_t, kSeatCount> positions);
    /// Lights a view seat, or none. With seconds it blinks, faster and faster.
    void setTurn(uint8_t seat, uint8_t seconds);
    /// 0 shows nothing.
    void setRemain(int count);

private:
    ax::Node* findBox() const;

    ax::Node* table_;
};
