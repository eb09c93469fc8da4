#pragma once

#include "platform/engine/base/RefPtr.h"
#include "rules/GameTerms.h"

#include <array>
#include <functional>
#include <string>

namespace ax {
class Node;
}
class BaseDialog;
struct GameMsgResult;

/// The panel that closes a won hand: the winner, the patterns, what everybody pays, and the choice to play on or to
/// leave, which it posts to the table once.
class WinnerInfo
{
public:
    /// A seat as the table last saw it.
    struct PLAYER
    {
        /// The table position; 255 for none.
        uint8_t position = 255;
        uint16_t userId = 0;
        int uploadRoleId = 0;
        int roleId = 0;
        int64_t points = 0;
        MeldKinds meldKinds{};
        FlowerSlots flowers{};
        HandSlots tiles{};
        std::string nickname;
    };

    explicit WinnerInfo(ax::Node* table);
    /// Closes the question to leave, which can no longer be answered.
    ~WinnerInfo();
    WinnerInfo(const WinnerInfo&) = delete;
    WinnerInfo& operator=(const WinnerInfo&) = delete;

    /// Takes the whole text of the result message. A panel that is still there leaves.
    void showWinner(const std::string& message);
    /// The panel acts on no more input, closes its question to leave, stays for a second and slides away.
    void hide();
    void pauseCountdown(bool pause);
    void setReady(uint16_t userId);

    /// By view seat; the table fills them before each `showWinner`.
    std::array<PLAYER, kSeatCount> players;
    /// Online, the exit button has this ask the player; it calls `leave` when the answer is yes, and gives the
    /// question, which closes when the panel goes.
    std::function<BaseDialog*(std::function<void()> leave)> confirmExit;

private:
    enum class Choice { Ready, Exit, TimeOut };

    const PLAYER* findPlayer(uint16_t userId) const;
    ax::Node* currentPanel() const;
    void addRows(ax::Node* panel, const GameMsgResult& result, Tile robbedTile) const;
    void addButtons(ax::Node* panel, int seconds);
    void askToLeave();
    void closeQuestion();
    void choose(Choice choice);

    ax::Node* table_;
    ax::RefPtr<BaseDialog> exitQuestion_;
};
