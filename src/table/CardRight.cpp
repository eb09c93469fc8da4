/*
 * Places the right opponent's tiles one by one for CardBase, in rows that climb the screen as the
 * slot number grows. The flat view computes its positions here, while the perspective view takes
 * them from createSlotTile and adds the lift of a kong's top tile.
 */
#include "table/CardRight.h"

#include "table/CardImage.h"
#include "table/TableTerms.h"

namespace {

constexpr int kHandZ = 8;
constexpr int kFlowerZ = 20;

// The flat view. Tiles further up lie further back.
constexpr ax::Vec2 kRowStart(1200, 120);
constexpr int kNearestZ = 24;
constexpr float kLyingScale = 0.65f;
constexpr float kLyingPitch = 32;
constexpr float kLyingGap = 20;
constexpr float kFlatKongLift = 18;
constexpr float kStandingX = 1267;
constexpr float kStandingScale = 0.4f;
constexpr float kStandingPitch = 24;
constexpr float kStandingGap = 30;
constexpr ax::Vec2 kFlowerStart(1132, 190);
constexpr float kFlowerScale = 0.4f;
constexpr float kFlowerPitch = 20;

// The perspective view.
constexpr ax::Vec2 kGapAfterMelds(-5, 5);
constexpr float kUnscaledKongLift = 49;

} // namespace

CardRight::CardRight(ax::Node* table) : CardBase(table, ViewSeat::Right, kHandZ, kFlowerZ) {}

ax::Node* CardRight::createFlatTile(const RowTile& tile) const
{
    const int zOrder = kNearestZ - tile.slot;
    if (tile.pose == Pose::Standing) {
        // Lying and standing tiles have different pitches, so the meld slots are counted apart:
        // slot 4 behind three meld slots, with the gap, stands at 120 + 96 + 30 + 24 = 270.
        const float y = kRowStart.y + kLyingPitch * tile.meldSlots + (tile.followsMelds() ? kStandingGap : 0) +
                        kStandingPitch * (tile.slot - tile.meldSlots);
        ax::Node* sprite = place(factory_.createHiddenCard(seat_), {kStandingX, y}, kStandingScale, zOrder);
        // Mirrors the card; this comes after place(), which is given the unmirrored scale.
        sprite->setScaleX(-kStandingScale);
        return sprite;
    }
    const ax::Vec2 offset(0, kLyingPitch * tile.slot + (tile.followsMelds() ? kLyingGap : 0));
    // A kong's top tile starts from two slots further back, so that the nearer tile of the kong still covers it.
    ax::Node* sprite = createFlatLyingTile(tile.code, kRowStart + offset, kLyingScale, zOrder - (tile.stacked ? 2 : 0));
    if (tile.stacked)
        stack(sprite, kFlatKongLift);
    return sprite;
}

ax::Node* CardRight::createPerspectiveTile(const RowTile& tile) const
{
    ax::Node* sprite = createSlotTile(tile, kGapAfterMelds);
    // The lift is given for an unscaled tile, so it shrinks with the sprite: at a scale of 0.5 it
    // is 24.5.
    if (tile.stacked)
        stack(sprite, kUnscaledKongLift * sprite->getScaleY());
    return sprite;
}

ax::Node* CardRight::createFlatFlower(int index, Tile code) const
{
    // The order falls as the flowers climb, so lower ones cover those above.
    return createFlatLyingTile(code, kFlowerStart + ax::Vec2(0, kFlowerPitch * index), kFlowerScale,
                               kFlowerCount - index);
}
