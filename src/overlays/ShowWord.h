#pragma once

#include <cstdint>

namespace ax {
class Node;
}

/// An announcement. The kinds of drawn hand, which all look alike, and the sixteen pairs of winds are ranges.
enum class SHOWWORD {
    FirstDrawnHand = 1,
    LastDrawnHand = 6,
    FlowerReplacement = 7,
    SeatRotation = 8,
    /// East round, east hand; the hand's wind counts first.
    FirstWinds = 9,
    LastWinds = 24,
};

/// The announcements that cross the table on a banner. Each removes itself; the table node must own this object.
class ShowWord
{
public:
    explicit ShowWord(ax::Node* table) : table_(table) {}
    ShowWord(const ShowWord&) = delete;
    ShowWord& operator=(const ShowWord&) = delete;

    /// Any other value does nothing.
    void show(SHOWWORD kind);
    /// Takes a round code; an invalid one does nothing.
    void showHomeWindPair(uint8_t roundCode);
    void hideHomeWind();
    bool isShowing() const { return showing_; }

private:
    ax::Node* addBanner(float x);
    void finish(ax::Node* banner);
    void sweepAcross(ax::Node* banner, float restSeconds);
    void liuJu();
    void puHua();
    void banfeng();
    /// Winds count from 0 (east).
    void homeWind(int roundWind, int handWind);

    ax::Node* table_;
    bool showing_ = false;
};
