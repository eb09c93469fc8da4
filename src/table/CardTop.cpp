/*
 * Places the tiles of the opponent across the table for CardBase, in rows that run to the left, so
 * distances are subtracted from the start. The flat view computes its positions here; the
 * perspective view leaves them to createSlotTile and adds the lift of a kong's top tile.
 */
#include "table/CardTop.h"

#include "table/CardImage.h"
#include "table/TableTerms.h"

namespace {

constexpr int kHandZ = 8;
constexpr int kFlowerZ = 20;

// The flat view.
constexpr ax::Vec2 kRowStart(1070, 600);
constexpr float kScale = 0.7f;
constexpr float kPitch = 57;
constexpr float kLyingGap = 10;
constexpr float kStandingGap = 15;
/// What a meld's slot counts for in front of standing tiles.
constexpr float kMeldPitch = 56;
constexpr float kFlatKongLift = 22;
constexpr ax::Vec2 kFlowerStart(1020, 540);
constexpr float kFlowerScale = 0.4f;
constexpr float kFlowerPitch = 32;

// The perspective view.
constexpr ax::Vec2 kGapAfterMelds(-10, 0);
constexpr float kKongLift = 18;

} // namespace

CardTop::CardTop(ax::Node* table) : CardBase(table, ViewSeat::Top, kHandZ, kFlowerZ) {}

ax::Node* CardTop::createFlatTile(const RowTile& tile) const
{
    if (tile.pose == Pose::Standing) {
        // The gap is there even without melds. With three meld slots, slot 3 stands 168 + 15 = 183
        // from the start, at x 887.
        const float distance = kMeldPitch * tile.meldSlots + kStandingGap + kPitch * (tile.slot - tile.meldSlots);
        return place(factory_.createHiddenCard(seat_), kRowStart - ax::Vec2(distance, 0), kScale);
    }
    // Among lying tiles, the concealed ones are set apart by the gap.
    const float distance = kPitch * tile.slot + (tile.concealed ? kLyingGap : 0);
    ax::Node* sprite = createFlatLyingTile(tile.code, kRowStart - ax::Vec2(distance, 0), kScale);
    if (tile.stacked)
        stack(sprite, kFlatKongLift);
    return sprite;
}

ax::Node* CardTop::createPerspectiveTile(const RowTile& tile) const
{
    ax::Node* sprite = createSlotTile(tile, kGapAfterMelds);
    // Not multiplied by the sprite's scale, unlike the lift at the right edge.
    if (tile.stacked)
        stack(sprite, kKongLift);
    return sprite;
}

ax::Node* CardTop::createFlatFlower(int index, Tile code) const
{
    return createFlatLyingTile(code, kFlowerStart - ax::Vec2(kFlowerPitch * index, 0), kFlowerScale);
}
