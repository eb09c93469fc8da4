/*
 * Lays the discards out as sprites under one container node and keeps their codes in tiles_, where
 * a tile's index is its slot. addCard turns the slot into a row and a column and has the sprite
 * built for the current view. A view change builds the sprites again from tiles_, so that list has
 * to record empty slots as well.
 */
#include "table/CardOcean.h"

#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "table/TableTerms.h"

#include <utility>

namespace {

/// A row of the perspective view is the own seat's lying row, made smaller.
struct Row
{
    ax::Vec2 origin;
    float scale;
};

constexpr Row kRows[] = {
    {{326, 334}, 0.55f}, {{308, 302}, 0.58f}, {{291, 268}, 0.61f}, {{274, 232}, 0.64f}, {{257, 194}, 0.67f},
};
constexpr int kRowZStep = 100;
constexpr int kColumns = 16;
constexpr size_t kCapacity = kColumns * std::size(kRows);

constexpr ax::Vec2 kFlatOrigin(390, 440);
constexpr ax::Vec2 kFlatPitch(30, -40);
constexpr float kFlatScale = 0.4f;

constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.8f;

ax::Node* createPerspectiveTile(int row, int column, Tile code)
{
    const auto [origin, scale] = kRows[row];
    ax::Node* sprite = CardImage::getInstance()->createLyingCard(ViewSeat::Own, column, true, code);
    sprite->setScale(sprite->getScaleX() * scale, sprite->getScaleY() * scale);
    // The card comes placed for its column at full size, so its position shrinks with it about the
    // row's origin: in row 2 an offset of 100 becomes 61.
    sprite->setPosition(origin + sprite->getPosition() * scale);
    sprite->setLocalZOrder(sprite->getLocalZOrder() + kRowZStep * row);
    return sprite;
}

ax::Node* createFlatTile(int row, int column, Tile code)
{
    ax::Node* sprite = CardImage::getInstance()->createOceanCard(ViewSeat::Own, code);
    sprite->setPosition(kFlatOrigin + ax::Vec2(kFlatPitch.x * column, kFlatPitch.y * row));
    sprite->setScale(kFlatScale);
    return sprite;
}

} // namespace

CardOcean::CardOcean(ax::Node* table) : container_(ax::Node::create())
{
    table->addChild(container_, TableZ::Discards, "ocean");
}

void CardOcean::addCard(Tile tile, bool animate)
{
    if (tiles_.size() == kCapacity)
        return;
    // Slot 35 is row 2, column 3.
    const int slot = static_cast<int>(tiles_.size());
    tiles_.push_back(tile);
    // Checked after the push, so that an empty slot still moves the next tile on by one.
    if (tile == Tiles::None)
        return;

    lastTile_ = tile;
    lastSprite_ = (perspective_ ? createPerspectiveTile : createFlatTile)(slot / kColumns, slot % kColumns, tile);
    lastSprite_->setTag(tile);
    container_->addChild(lastSprite_);
    if (animate) {
        lastSprite_->setOpacity(0);
        lastSprite_->runAction(ax::FadeIn::create(kFadeInSeconds));
    }
}

Tile CardOcean::takeLast()
{
    // The exchange keeps a second call from fading the same sprite again; the sprite stays in the
    // container until its fade has ended.
    if (const auto sprite = std::exchange(lastSprite_, nullptr)) {
        // A fade-in still running would work against the fade-out.
        sprite->stopAllActions();
        sprite->runAction(ax::Sequence::create(ax::FadeOut::create(kFadeOutSeconds), ax::RemoveSelf::create()));
    }
    if (tiles_.empty())
        return Tiles::None;
    const Tile tile = tiles_.back();
    tiles_.pop_back();
    lastTile_ = Tiles::None;
    return tile;
}

void CardOcean::clear()
{
    tiles_.clear();
    lastSprite_ = nullptr;
    container_->removeAllChildren();
}

void CardOcean::setViewMode(bool perspective)
{
    if (perspective == perspective_)
        return;
    perspective_ = perspective;
    // A copy, because clear() empties tiles_ and addCard fills it again.
    const std::vector<Tile> tiles = tiles_;
    clear();
    for (const Tile tile : tiles)
        addCard(tile, false);
}
