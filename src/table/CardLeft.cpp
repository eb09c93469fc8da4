/*
 * Places the left seat's tiles and flowers for both views of the table. Flat positions are
 * computed from the slot and run down the screen from a fixed start, while perspective ones come
 * from createSlotTile. In both views a stacked tile is lifted last, once its sprite has its place
 * and scale.
 */
#include "table/CardLeft.h"

#include "table/CardImage.h"
#include "table/TableTerms.h"

namespace {

constexpr int kHandZ = 20;
constexpr int kFlowerZ = 19;

// The flat view. Tiles further down lie further in front.
constexpr ax::Vec2 kRowStart(8, 620);
constexpr float kLyingScale = 0.65f;
constexpr float kLyingPitch = 32;
constexpr float kLyingGap = 20;
constexpr float kFlatKongLift = 18;
constexpr float kStandingX = 13;
constexpr float kStandingScale = 0.4f;
constexpr float kStandingPitch = 22;
constexpr float kStandingGap = 50;
constexpr float kStandingIndent = 90;
constexpr ax::Vec2 kFlowerStart(104, 542);
constexpr float kFlowerScale = 0.4f;
constexpr float kFlowerPitch = 20;

// The perspective view.
constexpr ax::Vec2 kGapAfterMelds(-5, -5);
constexpr float kUnscaledKongLift = 49;

} // namespace

CardLeft::CardLeft(ax::Node* table) : CardBase(table, ViewSeat::Left, kHandZ, kFlowerZ) {}

ax::Node* CardLeft::createFlatTile(const RowTile& tile) const
{
    if (tile.pose == Pose::Standing) {
        // Melds take the wider lying pitch, standing tiles the narrower one. Slot 5 after 3 meld
        // slots, with followsMelds true, stands at 620 - 96 - 50 - 44 = 430.
        const float y = kRowStart.y - kLyingPitch * tile.meldSlots -
                        (tile.followsMelds() ? kStandingGap : kStandingIndent) -
                        kStandingPitch * (tile.slot - tile.meldSlots);
        return place(factory_.createHiddenCard(seat_), {kStandingX, y}, kStandingScale, tile.slot);
    }
    const ax::Vec2 offset(0, kLyingPitch * tile.slot + (tile.followsMelds() ? kLyingGap : 0));
    ax::Node* sprite = createFlatLyingTile(tile.code, kRowStart - offset, kLyingScale, tile.slot);
    if (tile.stacked)
        stack(sprite, kFlatKongLift);
    return sprite;
}

ax::Node* CardLeft::createPerspectiveTile(const RowTile& tile) const
{
    ax::Node* sprite = createSlotTile(tile, kGapAfterMelds);
    // Replaces the z order that came with the slot.
    if (!tile.concealed)
        sprite->setLocalZOrder(tile.slot);
    // The lift is in unscaled units: at a vertical scale of 0.5 it comes to 24.5.
    if (tile.stacked)
        stack(sprite, kUnscaledKongLift * sprite->getScaleY());
    return sprite;
}

ax::Node* CardLeft::createFlatFlower(int index, Tile code) const
{
    return createFlatLyingTile(code, kFlowerStart - ax::Vec2(0, kFlowerPitch * index), kFlowerScale);
}
