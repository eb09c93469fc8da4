/*
 * Keeps one hand as a row of tile codes plus a list of meld kinds, and turns them into sprites on
 * request. Index 0 of tiles_ is unused; the melds fill 1 up to meldEnd_, and the concealed tiles
 * run from there to count_ inclusive. Setters and melds change this data without touching the
 * sprites, while refresh lays out the wanted row and replaces what differs. Flowers are kept apart
 * and are drawn as they are added. A subclass supplies the position and look of the single tiles,
 * and both views are built from the same row description.
 */
#include "table/CardBase.h"

#include "engine_ext/actions/Block.h"
#include "engine_ext/actions/MySequence.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "table/TableTerms.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kSlotsPerMeld = 3;
constexpr float kFlowerFadeSeconds = 0.3f;
constexpr float kHopSeconds = 0.05f;
constexpr float kHopHeight = 4;

ax::Node* addLayer(ax::Node* table, const std::string& name, int seat, int zOrder)
{
    ax::Node* layer = ax::Node::create();
    table->addChild(layer, zOrder, name + std::to_string(seat));
    return layer;
}

bool isKong(MeldKind kind)
{
    return meldSize(kind) == kCopiesPerTile;
}

} // namespace

CardBase::CardBase(ax::Node* table, int seat, int handZOrder, int flowerZOrder)
    : factory_(*CardImage::getInstance()), seat_(seat), handLayer_(addLayer(table, "hand", seat, handZOrder)),
      flowerLayer_(addLayer(table, "flowers", seat, flowerZOrder))
{
}

CardBase::~CardBase()
{
    // The layer may outlive the view, which its actions refer to.
    handLayer_->cleanup();
}

void CardBase::reset()
{
    // The sprites go before the data, so that nothing of the old hand is left for the next refresh
    // to reuse.
    removeSprites();
    flowers_.clear();
    CardBase::setCards({});
}

void CardBase::addCount(int tiles)
{
    count_ = std::clamp(count_ + tiles, 0, kMaxTiles);
}

void CardBase::setCounts(int meldEnd, int count)
{
    // The two limits are applied separately, so meldEnd_ may end up beyond count_ + 1.
    // getConcealedTiles allows for that.
    meldEnd_ = std::clamp(meldEnd, 1, kHandSlots);
    count_ = std::clamp(count, 0, kMaxTiles);
}

void CardBase::setCards(std::span<const Tile> tiles, std::span<const MeldKind> kinds)
{
    meldKinds_ = {};
    meldEnd_ = 1;
    int melds = 0;
    for (const MeldKind kind : kinds) {
        // Kinds without tiles are skipped, which keeps the list free of gaps: layOutRow stops at
        // the first None. A pong and a kong move meldEnd_ from 1 to 1 + 3 + 4 = 8.
        if (meldSize(kind) > 0 && melds < kMaxMelds) {
            meldKinds_[melds++] = kind;
            meldEnd_ += meldSize(kind);
        }
    }

    tiles_ = {};
    count_ = 0;
    for (const Tile tile : tiles) {
        if (tile == Tiles::None || count_ == kMaxTiles)
            break;
        // The count is raised before the write because the tiles start at index 1.
        tiles_[++count_] = plainTile(tile);
    }
}

bool CardBase::addMeld(MeldKind kind, const ActionTiles& tiles, bool fromDiscard)
{
    // Extending a pong is tried first; otherwise a kong of a tile that already lies there would be
    // added as a separate meld.
    const bool extended = isKong(kind) && extendPong(plainTile(tiles[0]));
    if (!extended && !appendMeld(kind, tilesOfMeld(kind, tiles)))
        return false;
    // A claimed tile is new to the hand, so 13 tiles become 14. A kong made from the hand's own
    // tiles just moves them, and the count stays.
    if (fromDiscard || !isKong(kind))
        incCount();
    return true;
}

std::vector<Tile> CardBase::tilesOfMeld(MeldKind kind, const ActionTiles& tiles)
{
    if (kind == MeldKind::Chow)
        return {tiles.begin(), tiles.end()};
    return std::vector<Tile>(meldSize(kind), plainTile(tiles[0]));
}

bool CardBase::appendMeld(MeldKind kind, std::span<const Tile> tiles)
{
    // All checks come before the first write, so a refusal leaves the hand untouched. The tiles
    // written below replace the first concealed ones; a hand with known tiles must therefore bring
    // the meld's tiles to the front beforehand.
    const auto free = std::ranges::find(meldKinds_, MeldKind::None);
    if (tiles.empty() || free == meldKinds_.end() || meldEnd_ + std::ssize(tiles) > kHandSlots)
        return false;
    *free = kind;
    for (const Tile tile : tiles)
        tiles_[meldEnd_++] = tile;
    return true;
}

bool CardBase::extendPong(Tile code)
{
    int start = 1;
    for (MeldKind& kind : meldKinds_) {
        const int end = start + meldSize(kind);
        if (kind == MeldKind::Pong && tiles_[start] == code && end <= meldEnd_ && meldEnd_ < kHandSlots) {
            // The later melds make room for the fourth tile, and the first concealed tile is
            // overwritten. With a pong at 1 to 3, a chow at 4 to 6 and meldEnd_ 7, the chow moves
            // to 5 to 7, the new tile goes to 4 and meldEnd_ becomes 8.
            std::shift_right(tiles_.begin() + end, tiles_.begin() + ++meldEnd_, 1);
            tiles_[end] = code;
            kind = MeldKind::ExposedKong;
            return true;
        }
        start = end;
    }
    return false;
}

void CardBase::getCards(HandSlots& tiles, FlowerSlots& flowers, MeldKinds& kinds) const
{
    tiles = tiles_;
    flowers = {};
    std::ranges::copy(flowers_, flowers.begin());
    kinds = meldKinds_;
}

std::span<const Tile> CardBase::getConcealedTiles() const
{
    // With count_ 13 and meldEnd_ 4 these are the 10 tiles at 4 to 13. The maximum turns a
    // meldEnd_ beyond the count into an empty span instead of a negative length.
    return std::span(tiles_).subspan(meldEnd_, std::max(0, count_ + 1 - meldEnd_));
}

std::span<Tile> CardBase::concealedTiles()
{
    return std::span(tiles_).subspan(meldEnd_, getConcealedTiles().size());
}

void CardBase::addFlower(Tile code, bool animate)
{
    // Codes that are no flowers and flowers beyond the full set are dropped.
    if (!isFlower(code) || flowers_.size() == kFlowerCount)
        return;
    flowers_.push_back(code);
    showFlower(static_cast<int>(flowers_.size()) - 1, animate);
}

void CardBase::showFlower(int index, bool animate)
{
    const Tile code = flowers_[index];
    ax::Node* sprite = perspective_ ? factory_.createFlowerCard(seat_, index, code) : createFlatFlower(index, code);
    sprite->setTag(code);
    flowerLayer_->addChild(sprite);
    if (animate) {
        sprite->setOpacity(0);
        sprite->runAction(ax::FadeIn::create(kFlowerFadeSeconds));
    }
}

void CardBase::setDisplayMode(bool perspective)
{
    if (perspective == perspective_)
        return;
    perspective_ = perspective;
    // A row tile does not record which view it was drawn for. If the old sprites stayed in
    // sprites_, refresh would find them equal and keep the pictures of the other view.
    removeSprites();
    for (int index = 0; index < std::ssize(flowers_); ++index)
        showFlower(index, false);
    refresh(lastMode_);
}

void CardBase::removeSprites()
{
    for (const CardSprite& card : sprites_)
        card.sprite->removeFromParent();
    sprites_.clear();
    flowerLayer_->removeAllChildren();
}

void CardBase::refresh(HandMode mode)
{
    // The old sprites are set aside and taken back one by one. A match leaves the stale list at
    // once, so no sprite serves two tiles, and what remains at the end is removed from the layer.
    std::vector<CardSprite> stale = std::exchange(sprites_, {});
    for (const RowTile& tile : layOutRow(mode)) {
        const auto kept = std::ranges::find(stale, tile, &CardSprite::tile);
        if (kept == stale.end()) {
            sprites_.push_back(createCardSprite(tile));
        } else {
            sprites_.push_back(*kept);
            stale.erase(kept);
        }
    }
    for (const CardSprite& card : stale)
        card.sprite->removeFromParent();
    lastMode_ = mode;
}

std::vector<CardBase::RowTile> CardBase::layOutRow(HandMode mode) const
{
    // Indices and slots advance differently: a kong has four tiles but takes three slots, since
    // its fourth lies on top. After a pong and a kong, start is 8 and slot is 6.
    std::vector<RowTile> row;
    int slot = 0;
    int start = 1;
    for (const MeldKind kind : meldKinds_) {
        if (kind == MeldKind::None)
            break;
        if (isKong(kind)) {
            layOutKong(row, slot, tiles_[start], kind == MeldKind::ExposedKong || mode == HandMode::Revealed);
        } else {
            for (int i = 0; i < kSlotsPerMeld; ++i)
                row.push_back({.pose = Pose::FaceUp, .code = tiles_[start + i], .slot = slot + i});
        }
        start += meldSize(kind);
        slot += kSlotsPerMeld;
    }
    if (mode == HandMode::MeldsOnly)
        return row;

    const int meldSlots = slot;
    const auto concealed = getConcealedTiles();
    for (const Tile code : concealed) {
        RowTile tile{.slot = slot++, .concealed = true, .meldSlots = meldSlots};
        if (mode == HandMode::Standing)
            tile.pose = Pose::Standing;
        else if (mode == HandMode::Revealed && code != Tiles::None && code < Tiles::Spring)
            tile.pose = Pose::FaceUp;
        // A face-down tile keeps code 0, so its sprite survives a refresh even when the code
        // behind it has changed.
        if (tile.pose != Pose::FaceDown)
            tile.code = code;
        row.push_back(tile);
    }
    // A hand of 14, 11, 8, 5 or 2 concealed tiles has one to discard. The remainder of 2 also
    // guarantees that the row is not empty here.
    if (mode == HandMode::Standing && concealed.size() % 3 == 2)
        row.back().drawn = true;
    return row;
}

void CardBase::layOutKong(std::vector<RowTile>& row, int slot, Tile code, bool open) const
{
    const auto add = [&](int offset, bool faceUp, bool stacked) {
        row.push_back({.pose = faceUp ? Pose::FaceUp : Pose::FaceDown,
                       .code = faceUp ? code : Tiles::None,
                       .slot = slot + offset,
                       .stacked = stacked});
    };
    for (int offset = 0; offset < kSlotsPerMeld; ++offset)
        add(offset, open, false);
    // The player may see what their own concealed kong is.
    add(1, open || seat_ == ViewSeat::Own, true);
}

CardBase::CardSprite CardBase::createCardSprite(const RowTile& tile)
{
    ax::Node* sprite = perspective_ ? createPerspectiveTile(tile) : createFlatTile(tile);
    sprite->setTag(tile.code);
    handLayer_->addChild(sprite);
    // The position is noted while the sprite is still at rest, so that putAtHome can undo later
    // movement.
    return {tile, sprite, sprite->getPosition()};
}

ax::Node* CardBase::createSlotTile(const RowTile& tile, ax::Vec2 gapAfterMelds) const
{
    if (tile.pose == Pose::Standing)
        return factory_.createStandCard(seat_, tile.slot, tile.code);
    ax::Node* sprite = factory_.createLyingCard(seat_, tile.slot, tile.pose == Pose::FaceUp, tile.code);
    if (tile.followsMelds())
        sprite->moveBy(gapAfterMelds);
    return sprite;
}

ax::Node* CardBase::createFlatLyingTile(Tile code, ax::Vec2 position, float scale, int zOrder) const
{
    return place(factory_.createSeatCard(seat_, code), position, scale, zOrder);
}

ax::Node* CardBase::place(ax::Node* sprite, ax::Vec2 position, float scale, int zOrder)
{
    sprite->setPosition(position);
    sprite->setScale(scale);
    sprite->setLocalZOrder(zOrder);
    return sprite;
}

void CardBase::stack(ax::Node* sprite, float height)
{
    sprite->moveBy(0, height);
    sprite->setLocalZOrder(sprite->getLocalZOrder() + 2);
}

void CardBase::putAtHome(const CardSprite& card)
{
    // A move that went on running would carry the sprite away from its home again.
    card.sprite->stopAllActions();
    card.sprite->setPosition(card.home);
}

void CardBase::showAnim(bool on)
{
    if (lastMode_ != HandMode::Standing || seat_ == ViewSeat::Own)
        return;
    const auto length = std::ranges::count_if(sprites_, [](const CardSprite& card) { return card.tile.concealed; });
    // Every sprite goes home first, whether the wave starts or stops, so a tile caught in mid-hop
    // does not stay raised. The indices count the concealed tiles alone, from 0.
    waveStep_ = 0;
    int index = 0;
    for (const CardSprite& card : sprites_) {
        putAtHome(card);
        if (on && card.tile.concealed)
            startHop(card.sprite, index++, static_cast<int>(length));
    }
}

void CardBase::startHop(ax::Node* sprite, int index, int length)
{
    // The tile that has hopped names the next one and turns the wave round at the ends. With four
    // tiles the order is 0, 1, 2, 3, 2, 1, 0.
    const auto passOn = [this, index, length] {
        if (index == 0)
            waveForward_ = true;
        else if (index == length - 1)
            waveForward_ = false;
        waveStep_ = index + (waveForward_ ? 1 : -1);
    };
    sprite->runAction(ax::RepeatForever::create(ax::MySequence::create(
        ax::Block::create(&waveStep_, index, ax::Block::Equal), ax::MoveBy::create(kHopSeconds, 0, kHopHeight),
        ax::MoveBy::create(kHopSeconds, 0, -kHopHeight), passOn)));
}
