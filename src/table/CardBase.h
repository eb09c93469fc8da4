#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/scene/Node.h"
#include "rules/GameTerms.h"

#include <span>
#include <vector>

class CardImage;

/// How the concealed tiles of a hand are shown. Melds always lie.
enum class HandMode {
    /// Not at all. The own hand reads it as "the same as last time".
    MeldsOnly = 0,
    FaceDown = 1,
    /// Lying face up, as far as they are known.
    Revealed = 2,
    Standing = 3,
};

/// What the table knows of one player's hand, and its picture on two layers of the table node. A change to the tiles
/// shows with the next `refresh`. Counts and lists come from messages, so whatever does not fit a hand is ignored.
class CardBase
{
public:
    static constexpr int kMaxTiles = kHandSlots - 1;

    CardBase(const CardBase&) = delete;
    CardBase& operator=(const CardBase&) = delete;
    virtual ~CardBase();

    /// No tiles, melds or flowers, on screen too.
    virtual void reset();

    // Tiles that come and go unseen.

    void incCount() { addCount(1); }
    void decCount() { addCount(-1); }
    void addCount(int tiles);
    void setCounts(int meldEnd, int count);

    /// The melds' tiles, then the concealed ones, up to the first 0. The marks of a concealed kong are taken off.
    void setCards(std::span<const Tile> tiles, std::span<const MeldKind> kinds = {});
    /// A chow has the claimed tile in the middle; the other kinds read the first tile only. A kong of a tile that lies
    /// as a pong is added to it. False, with the hand as it was, when the meld cannot be made.
    virtual bool addMeld(MeldKind kind, const ActionTiles& tiles, bool fromDiscard);
    /// Shows at once.
    void addFlower(Tile code, bool animate);

    void getCards(HandSlots& tiles, FlowerSlots& flowers, MeldKinds& kinds) const;
    /// The tiles held, melds included.
    int getCount() const { return count_; }
    /// The first index after the melds; the tiles count from 1.
    int getMeldEnd() const { return meldEnd_; }
    /// An opponent's are 0 until they are revealed.
    std::span<const Tile> getConcealedTiles() const;
    /// Whether the hand waits for a tile, rather than holding one to discard.
    bool checkHandCount() const { return (count_ - meldEnd_) % 3 == 0; }

    virtual void refresh(HandMode mode);
    virtual void setDisplayMode(bool perspective);
    /// The hop that runs along an opponent's standing tiles and back while the player thinks.
    void showAnim(bool on);

protected:
    enum class Pose { FaceDown, FaceUp, Standing };

    /// All that decides how a tile of the row looks and where it is: its sprite is kept while this stays the same.
    struct RowTile
    {
        Pose pose = Pose::FaceDown;
        /// 0 where no face shows.
        Tile code = Tiles::None;
        int slot = 0;
        bool concealed = false;
        /// The tile of a kong that lies on top of the middle one.
        bool stacked = false;
        /// Of a concealed tile: how many slots the melds take.
        int meldSlots = 0;
        /// The last standing tile of a hand that has one to discard.
        bool drawn = false;

        bool followsMelds() const { return meldSlots > 0; }
        bool operator==(const RowTile&) const = default;
    };

    struct CardSprite
    {
        RowTile tile;
        ax::RefPtr<ax::Node> sprite;
        ax::Vec2 home;
    };

    /// The layers are named "hand%d" and "flowers%d" by the seat, and each tile in them is tagged with the code shown.
    CardBase(ax::Node* table, int seat, int handZOrder, int flowerZOrder);

    // Each seat's own layout: new sprites, in their places.

    virtual ax::Node* createFlatTile(const RowTile& tile) const = 0;
    virtual ax::Node* createPerspectiveTile(const RowTile& tile) const = 0;
    virtual ax::Node* createFlatFlower(int index, Tile code) const = 0;

    /// The factory's perspective tile; one that lies behind melds is moved by the gap.
    ax::Node* createSlotTile(const RowTile& tile, ax::Vec2 gapAfterMelds) const;
    ax::Node* createFlatLyingTile(Tile code, ax::Vec2 position, float scale, int zOrder = 0) const;
    static ax::Node* place(ax::Node* sprite, ax::Vec2 position, float scale, int zOrder = 0);
    /// Lifts a kong's top tile onto the one in its slot.
    static void stack(ax::Node* sprite, float height);
    static void putAtHome(const CardSprite& card);
    CardSprite createCardSprite(const RowTile& tile);

    std::span<Tile> concealedTiles();
    /// The tiles that a meld lays down.
    static std::vector<Tile> tilesOfMeld(MeldKind kind, const ActionTiles& tiles);
    /// Puts a new meld behind the others, over the first concealed tiles; false when there is no room for it.
    bool appendMeld(MeldKind kind, std::span<const Tile> tiles);
    /// Turns the pong of that tile into a kong, over the first concealed tile; false when there is no such pong.
    bool extendPong(Tile code);

    const CardImage& factory_;
    const int seat_;
    const ax::RefPtr<ax::Node> handLayer_;
    HandSlots tiles_{};
    int meldEnd_ = 1;
    int count_ = 0;
    HandMode lastMode_ = HandMode::MeldsOnly;
    /// In the order of the row.
    std::vector<CardSprite> sprites_;

private:
    std::vector<RowTile> layOutRow(HandMode mode) const;
    void layOutKong(std::vector<RowTile>& row, int slot, Tile code, bool open) const;
    void showFlower(int index, bool animate);
    void removeSprites();
    void startHop(ax::Node* sprite, int index, int length);

    const ax::RefPtr<ax::Node> flowerLayer_;
    MeldKinds meldKinds_{};
    std::vector<Tile> flowers_;
    bool perspective_ = true;
    /// The place in the row whose turn it is to hop.
    int waveStep_ = 0;
    bool waveForward_ = true;
};
