#pragma once

#include "platform/engine/scene/Event.h"
#include "table/CardBase.h"

#include <optional>

/// The player's own hand, whose tiles are known. The player picks the tile to discard from it, by pointer or keys; it
/// reports that, a touch on a refused tile and the end of its two animations as table events.
class CardBottom : public CardBase
{
public:
    explicit CardBottom(ax::Node* table);

    void reset() override;
    /// Also notes the tiles that may not be discarded after this claim.
    bool addMeld(MeldKind kind, const ActionTiles& tiles, bool fromDiscard) override;
    /// Also lowers a raised tile.
    void refresh(HandMode mode) override;
    void setDisplayMode(bool perspective) override;

    /// A draw. With `listen` a hand feels the tile first, and only then it joins the others. The end of that is
    /// reported exactly once, at once when there is nothing to show.
    void getCard(Tile code, bool listen);
    /// Ends the show of such a draw now, if one is running.
    void finishListenCard();
    void removeCard(Tile code);
    void replaceCard(Tile oldCode, Tile newCode);
    void sortCards();
    /// Exchanges the tile that the player has just picked, and reports when the new one has landed.
    void switchCard(Tile oldCode, Tile newCode);

    /// Whether the player may pick a tile now. Picking one switches it off.
    void setPlayable(bool playable);
    bool isPlayable() const { return playable_; }
    /// A ready hand burns, and has no choice of tile.
    void setListen(bool listen);
    /// Whether the last claim forbids discarding the tile.
    bool isRefused(Tile code) const;
    /// Where the tile just picked stood (told once), else where the first such tile stands; (0, 0) when there is none.
    ax::Vec2 getCardPosition(Tile code);
    /// Whether a tile of the hand is shown at the point of the world.
    bool showsTileAt(ax::Vec2 location) const;

    // Input (CardBottomInput.cpp). The handlers answer whether they took it.

    bool onTouch(ax::EventTouch::Phase phase, ax::Vec2 point);
    bool onKey(ax::EventKeyboard::KeyCode key);
    /// Picks for a player whose time is up: the drawn tile of a ready hand, else the raised one, else the last allowed.
    Tile pickPutCard();

private:
    static constexpr int kNoSlot = -1;

    /// The touch under way, on its way to becoming a swipe.
    struct Swipe
    {
        ax::Vec2 last;
        int slot = kNoSlot;
        int steps = 0;

        /// Counts the step to the point; false when it went sideways, which starts the count again.
        bool moveTo(ax::Vec2 point);
    };

    ax::Node* createFlatTile(const RowTile& tile) const override;
    ax::Node* createPerspectiveTile(const RowTile& tile) const override;
    ax::Node* createFlatFlower(int index, Tile code) const override;

    void append(Tile code);
    bool layDown(MeldKind kind, const ActionTiles& tiles, bool fromDiscard);
    bool moveToFront(std::span<const Tile> tiles);
    void refuseAfterClaim(MeldKind kind, const ActionTiles& tiles);
    void tintRefused();

    // Animations (CardBottomShows.cpp)

    void addPointer();
    bool showListenCard(Tile code);
    void removeListenCard();
    void showFire(bool on);
    void showBurst(const CardSprite& card);
    void showExchange(CardSprite& card, Tile newCode);
    void finishExchange();
    void dropArrivingTile();

    bool canChoose() const;
    static bool isChoosable(const CardSprite& card);
    CardSprite* findStanding(int slot);
    CardSprite* findStandingAt(ax::Vec2 point);
    int touchCard(ax::Vec2 point, bool moving);
    void endSwipe(ax::Vec2 point);
    void noticeRefused();
    void moveSelection(int direction);
    void raise(const CardSprite& card, float previewScale);
    void lower();
    void dropPreview();
    void fadePreview();
    void putCard(const CardSprite& card);

    bool listen_ = false;
    bool playable_ = false;
    std::array<Tile, 2> refused_{};
    Tile drawnCard_ = Tiles::None;
    bool listenAnimating_ = false;
    /// The tile that is on its way down in an exchange.
    ax::RefPtr<ax::Node> arriving_;

    ax::RefPtr<ax::Node> pointer_;
    /// The enlarged copy of the raised tile.
    ax::RefPtr<ax::Node> hoverCard_;
    /// The slots of the raised tile and of the one picked last.
    int selected_ = kNoSlot;
    int picked_ = kNoSlot;
    std::optional<ax::Vec2> putPosition_;
    std::optional<int64_t> lastRefusedNotice_;
    std::optional<Swipe> swipe_;
};
