#pragma once

#include "rules/GameTerms.h"

#include <functional>
#include <span>
#include <vector>

class CButton;

namespace ax {
class Node;
}

/// Asks the player to choose, and posts exactly one answer to each question. The bar "selection" has the buttons
/// "chow", "pong", "kong", "ready", "win" and "selfdraw", or "choice1" and up, and always "pass". The offer of a swap,
/// "switchcard", has "yes", "no" and the check box "skip".
class Selection
{
public:
    Selection(ax::Node* table, std::function<void()> playWarning);

    // The bar counts down from one less than the seconds, and then passes.

    /// Answers with `TableEvent::ActionChosen`.
    void showActionButton(ActionSet actions, uint8_t seconds);
    /// Offers up to three chows of three tiles each, in which `highlight` is tinted, or else up to four kongs of one
    /// tile each. Answers with `TableEvent::ClaimTilesChosen`.
    void showSelection(bool tileGroups, std::span<const Tile> tiles, uint8_t seconds, Tile highlight);
    /// Passes, unless the bar has been answered.
    void close() { onSelect(nullptr); }
    void pauseTimer(bool pause);

    /// Offers to swap three tiles, for five seconds. Answers with `TableEvent::SwapMode`. (SelectionSwap.cpp)
    void askSwitchCard(int usesLeft, int timerSeconds);

private:
    ax::Node* findBar() const;
    ax::Node* openBar(bool actionMode);
    void addChoice(ax::Node* bar, CButton* button);
    void createTimer(ax::Node* bar, uint8_t seconds);
    /// Null passes.
    void onSelect(const CButton* button);
    void report(int tag) const;
    void dismissBar(ax::Node* bar, int chosenTag);

    ax::Node* table_;
    std::function<void()> playWarning_;
    bool answered_ = false;
    /// The bar shows actions, not tiles.
    bool actionMode_ = false;
    /// What each choice of tiles reports.
    std::vector<int> packedChoices_;
};
