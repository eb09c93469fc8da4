#pragma once

#include "assets/SoundId.h"
#include "platform/engine/base/Geometry.h"
#include "table/TableTerms.h"

#include <array>
#include <deque>
#include <functional>
#include <span>
#include <string>

namespace ax {
class Node;
}

/// What a seat calls out. Wins and ready hands have shows of their own, and no word.
enum class ActionWord { Chow = 0, Pong = 1, Win = 2, SelfDraw = 3, Kong = 4, Flower = 5, Ready = 6, DealtIn = 7 };

/// A player as the win shows present them.
struct ShownPlayer
{
    int roleId = 0;
    uint32_t uploadRoleId = 0;
    std::string nickname;
};

/// The table's short-lived effects and pop-ups. They are children of the table node, which must own this object.
/// Seats are view seats; one that is out of range shows nothing.
class MiscItem
{
public:
    explicit MiscItem(ax::Node* table) : table_(table) {}
    MiscItem(const MiscItem&) = delete;
    MiscItem& operator=(const MiscItem&) = delete;

    // Seat marks (MiscItem.cpp)

    void initArrows();
    /// `ViewSeat::None` hides the arrow.
    void showArrow(uint8_t seat);
    void showActionWord(uint8_t seat, ActionWord kind);
    void showListen(uint8_t seat, bool on);
    bool isListening(uint8_t seat) const { return seat < kSeatCount && listening_[seat]; }
    /// Replaces the marker of the last discard; tile 0 only takes it away. The own one flies in from `from`, unless
    /// that is (0, 0).
    void showPutCard(uint8_t seat, Tile tile, const ax::Vec2& from = {});

    // Seating and dice (MiscItemSeating.cpp)

    void showSeatCard(bool show, const std::array<Tile, 6>& tiles = {});
    void showDice(uint8_t die1, uint8_t die2, uint8_t die3);
    void hideDice();
    /// Clears itself a moment after the dice have come to rest.
    bool isDiceRolling() const { return diceRolling_; }
    /// Sends one more tile to a seat, or takes all of them away.
    void showHomeWindCard(bool show, uint8_t seat = 0, Tile tile = 0);

    // Wins (MiscItemWins.cpp). A show ends by posting `WinShown`, at once when it cannot play. A call before the
    // running show has ended does nothing. `own` tells that the winner is the player.

    void showHu(Tile tile, const ShownPlayer& winner, const ShownPlayer& discarder, bool own);
    void showZhimo(Tile tile, const ShownPlayer& winner, bool own);

    // Notices (MiscItemNotices.cpp). Toasts of one kind wait for one another.

    void showToast(const std::string& text);
    /// `tile2` is 0 for a single tile.
    void showToastCard(const std::string& text, Tile tile1, Tile tile2);
    void showToastPlayer(const std::string& text, int roleId, uint32_t uploadRoleId);
    void showSpeechBubble(uint8_t seat, const std::string& text);
    /// The tiles up to the first 0, and 24 at most.
    void showWaitSelection(std::span<const Tile> tiles);
    void showNoSignal(bool on);

    /// In the interface language; empty for a flower.
    static std::string getCardName(Tile tile);
    static std::string getCardNumberName(uint8_t rank);
    static constexpr SOUNDID getCardSoundId(Tile tile) { return tileSound(tile); }

private:
    enum ToastKind { kTextToast, kCardToast, kPlayerToast, kToastKinds };
    /// Puts a toast's content on its bubble.
    using ToastContent = std::function<void(ax::Node* bubble)>;

    void showClaimWord(uint8_t seat, int wordType);
    void showFlowerWord(uint8_t seat);
    void presentToast(ToastKind kind, ToastContent content);

    ax::Node* table_;
    std::array<bool, kSeatCount> listening_{};
    bool noSignalShown_ = false;
    uint8_t arrowSeat_ = ViewSeat::None;
    bool diceRolling_ = false;
    std::array<ax::Node*, kSeatCount> arrows_{};
    ax::Node* putCardMarker_ = nullptr;
    std::array<std::deque<ToastContent>, kToastKinds> waitingToasts_;
};
