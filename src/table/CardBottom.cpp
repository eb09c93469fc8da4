/*
 * Manages the player's own hand, where the concealed codes are known, so a tile that leaves or
 * joins a meld has to be found among them first. A draw is appended at once or, with listen set,
 * after an animation, during which the tile is not yet in tiles_. finishListenCard closes that gap
 * and runs first in the methods that draw, discard, reset or change the view. After a claim,
 * refused_ holds the tiles that may not be discarded, and tintRefused shows them. refresh ends
 * selections and previews before the row is drawn anew.
 */
#include "table/CardBottom.h"

#include "platform/engine/base/Log.h"
#include "table/CardImage.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"

#include <algorithm>
#include <utility>

namespace {

// The flat view.
constexpr ax::Vec2 kRowStart(90, 52);
constexpr float kScale = 0.8f;
constexpr float kPitch = 63;
constexpr int kTileZ = 8;
constexpr float kFlatKongLift = 22;
constexpr ax::Vec2 kFlowerStart(160, 170);
constexpr float kFlowerScale = 0.5f;
constexpr float kFlowerPitch = 40;

constexpr float kPerspectiveKongLift = 30;
/// Between the melds and the concealed tiles, and before the drawn tile.
constexpr float kGap = 10;
constexpr ax::Color3B kRefusedTint(127, 127, 127);

void onCardMissing(Tile code)
{
    ax::logWarning("The player's hand does not hold tile {}", code);
}

/// The tile that would have completed a chow at its other end; the claimed tile is the middle entry.
Tile otherEndOf(const ActionTiles& chow)
{
    // Holding 4 and 5 and claiming 6 gives 3, which would have fitted as well; claiming 4 to 5 and
    // 6 gives 7. A tile claimed for the middle has no other end. The rank limits keep the result
    // within the suit: a claimed 3 has nothing below 1.
    const auto [lower, claimed, higher] = chow;
    if (higher < claimed)
        return lower < claimed && rankOf(claimed) > 3 ? claimed - 3 : Tiles::None;
    return claimed < lower && rankOf(claimed) < 7 ? claimed + 3 : Tiles::None;
}

} // namespace

CardBottom::CardBottom(ax::Node* table) : CardBase(table, ViewSeat::Own, TableZ::OwnHand, TableZ::OwnFlowers)
{
    addPointer();
}

void CardBottom::reset()
{
    // A pending draw is appended now, to be cleared with the rest below. Finished later, it would
    // land in the emptied hand.
    finishListenCard();
    lower();
    setPlayable(false);
    setListen(false);
    dropArrivingTile();
    refused_ = {};
    putPosition_.reset();
    CardBase::reset();
}

void CardBottom::getCard(Tile code, bool listen)
{
    finishListenCard();
    if (count_ >= kMaxTiles || !CardImage::isValidCard(code)) {
        // The event is posted for a rejected tile too, so whoever waits for the end of a listen
        // draw is not left waiting.
        if (listen)
            postTableEvent(TableEvent::ReadyDrawShown);
        return;
    }
    drawnCard_ = code;
    if (!listen) {
        append(code);
        return;
    }
    // The flag must be set before the attempt, since finishListenCard does nothing without it.
    listenAnimating_ = true;
    if (!showListenCard(code))
        finishListenCard();
}

void CardBottom::finishListenCard()
{
    // Clearing the flag while reading it makes repeated calls harmless: the tile is added and the
    // event posted once per draw.
    if (!std::exchange(listenAnimating_, false))
        return;
    removeListenCard();
    append(drawnCard_);
    refresh(lastMode_);
    postTableEvent(TableEvent::ReadyDrawShown);
}

void CardBottom::append(Tile code)
{
    if (count_ < kMaxTiles)
        tiles_[++count_] = code;
}

void CardBottom::removeCard(Tile code)
{
    finishListenCard();
    const auto concealed = concealedTiles();
    const auto found = std::ranges::find(concealed, code);
    if (found == concealed.end()) {
        onCardMissing(code);
        return;
    }
    // The tiles behind close up and the last index is cleared. With count_ 14 and the tile at 10,
    // those at 11 to 14 move down by one and index 14 becomes 0.
    std::shift_left(found, concealed.end(), 1);
    tiles_[count_--] = Tiles::None;
    drawnCard_ = Tiles::None;
    // Putting down a flower is no discard, so the refusals stay in force.
    if (!isFlower(code)) {
        refused_ = {};
        tintRefused();
    }
    fadePreview();
    lower();
}

void CardBottom::replaceCard(Tile oldCode, Tile newCode)
{
    const auto concealed = concealedTiles();
    // The search runs from the end, so of several equal tiles the rightmost is replaced.
    const auto found = std::find(concealed.rbegin(), concealed.rend(), oldCode);
    if (found != concealed.rend())
        *found = newCode;
}

void CardBottom::sortCards()
{
    // None is 0 and would sort to the front; the leading flag sends it to the end, so 0, 5, 3
    // becomes 3, 5, 0.
    std::ranges::sort(concealedTiles(), {}, [](Tile code) { return std::pair(code == Tiles::None, code); });
}

void CardBottom::switchCard(Tile oldCode, Tile newCode)
{
    if (std::ranges::count(getConcealedTiles(), oldCode) == 0) {
        onCardMissing(oldCode);
        return;
    }
    CardSprite* card = findStanding(std::exchange(picked_, kNoSlot));
    if (!card || card->tile.code != oldCode)
        return;
    // Play may go on before the new tile has landed, so the hand is in order from now on.
    replaceCard(oldCode, newCode);
    sortCards();
    fadePreview();
    selected_ = kNoSlot;
    putPosition_.reset();
    showExchange(*card, newCode);
}

bool CardBottom::addMeld(MeldKind kind, const ActionTiles& tiles, bool fromDiscard)
{
    refused_ = {};
    // layDown may have appended and reordered tiles before it fails. The meld kinds and meldEnd_
    // need no copy, because they change in its last step, when it succeeds.
    const auto before = std::tuple(tiles_, count_);
    if (!layDown(kind, tiles, fromDiscard)) {
        std::tie(tiles_, count_) = before;
        return false;
    }
    refuseAfterClaim(kind, tiles);
    return true;
}

bool CardBottom::layDown(MeldKind kind, const ActionTiles& tiles, bool fromDiscard)
{
    const Tile claimed = kind == MeldKind::Chow ? tiles[1] : plainTile(tiles[0]);
    // The claimed tile joins the concealed ones first, so the whole meld can then be taken from
    // the hand. Other kongs consist of tiles already held.
    if (kind == MeldKind::Chow || kind == MeldKind::Pong || (kind == MeldKind::ExposedKong && fromDiscard))
        append(claimed);
    // The tile has to be first among the concealed ones, as extendPong overwrites that place.
    // Without a matching pong the kong is laid as a new meld.
    if (kind == MeldKind::ExposedKong && moveToFront({&claimed, 1}) && extendPong(claimed))
        return true;
    const std::vector<Tile> meld = tilesOfMeld(kind, tiles);
    return moveToFront(meld) && appendMeld(kind, meld);
}

bool CardBottom::moveToFront(std::span<const Tile> tiles)
{
    const auto concealed = concealedTiles();
    auto front = concealed.begin();
    for (const Tile code : tiles) {
        const auto found = std::find(front, concealed.end(), code);
        if (found == concealed.end()) {
            onCardMissing(code);
            return false;
        }
        // Rotating keeps the order of the other tiles, and the search starts behind those already
        // placed, so equal tiles use different copies. Asking 2 5 7 5 for two 5s gives 5 2 7 5,
        // then 5 5 2 7.
        std::rotate(front++, found, found + 1);
    }
    return true;
}

void CardBottom::refuseAfterClaim(MeldKind kind, const ActionTiles& tiles)
{
    if (kind == MeldKind::Chow)
        refused_ = {tiles[1], otherEndOf(tiles)};
    else if (kind == MeldKind::Pong)
        refused_ = {tiles[0], Tiles::None};

    // One of the last two tiles has to go.
    const auto concealed = getConcealedTiles();
    if (concealed.size() == 2 && (kind == MeldKind::Pong || (isRefused(concealed[0]) && isRefused(concealed[1]))))
        refused_ = {};
}

bool CardBottom::isRefused(Tile code) const
{
    // Unused entries of refused_ are None, so without the first test a tile of code 0 would count
    // as refused.
    return code != Tiles::None && (code == refused_[0] || code == refused_[1]);
}

void CardBottom::tintRefused()
{
    for (const CardSprite& card : sprites_) {
        const bool refused = card.tile.pose == Pose::Standing && isRefused(card.tile.code);
        // White is set as well, because a sprite kept by refresh may still carry an earlier tint.
        card.sprite->setColor(refused ? kRefusedTint : ax::Color3B::WHITE);
    }
}

void CardBottom::setPlayable(bool playable)
{
    playable_ = playable;
    pointer_->setVisible(false);
    dropPreview();
}

void CardBottom::setListen(bool listen)
{
    listen_ = listen;
    showFire(listen);
}

ax::Vec2 CardBottom::getCardPosition(Tile code)
{
    // A stored position is good for one call and takes precedence over the sprites. Without it,
    // the first concealed tile of that code counts, or the origin if there is none.
    if (const auto position = std::exchange(putPosition_, std::nullopt))
        return *position;
    const auto card = std::ranges::find_if(
        sprites_, [code](const CardSprite& each) { return each.tile.concealed && each.tile.code == code; });
    return card == sprites_.end() ? ax::Vec2() : card->sprite->getPosition();
}

void CardBottom::setDisplayMode(bool perspective)
{
    finishListenCard();
    CardBase::setDisplayMode(perspective);
}

void CardBottom::refresh(HandMode mode)
{
    pointer_->setVisible(false);
    dropPreview();
    dropArrivingTile();
    selected_ = picked_ = kNoSlot;
    CardBase::refresh(mode == HandMode::MeldsOnly ? lastMode_ : mode);
    // Sprites that the base class kept may have been moved since they were created.
    std::ranges::for_each(sprites_, putAtHome);
    tintRefused();
}

ax::Node* CardBottom::createFlatTile(const RowTile& tile) const
{
    // The drawn tile gets the gap twice. In slot 13 it is 63 * 13 + 20 = 839 from the start of the
    // row, at x 929.
    const float distance = kPitch * tile.slot + (tile.concealed ? kGap : 0) + (tile.drawn ? kGap : 0);
    const ax::Vec2 position = kRowStart + ax::Vec2(distance, 0);
    if (tile.pose == Pose::Standing)
        return place(factory_.createFrontCard(tile.code), position, kScale, kTileZ);
    ax::Node* sprite = createFlatLyingTile(tile.code, position, kScale, kTileZ);
    if (tile.stacked)
        stack(sprite, kFlatKongLift);
    return sprite;
}

ax::Node* CardBottom::createPerspectiveTile(const RowTile& tile) const
{
    ax::Node* sprite = createSlotTile(tile, {kGap, 0});
    if (tile.stacked)
        stack(sprite, kPerspectiveKongLift);
    return sprite;
}

ax::Node* CardBottom::createFlatFlower(int index, Tile code) const
{
    return createFlatLyingTile(code, kFlowerStart + ax::Vec2(kFlowerPitch * index, 0), kFlowerScale);
}
