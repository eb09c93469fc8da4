/*
 * Builds the wall once as 144 pairs of sprites, one per view, and from then on hides, greys or
 * flies them instead of creating new ones. placeOf maps an index to a spot on the table, and
 * frontTile and backTile count from the break to an index. A hand runs through resetWall,
 * breakWall and startDealCard in that order, since nothing can be taken before the break. Takes
 * from the two ends move frontCount_ up and backIndex_ down, and tilesLeft is the span between
 * them.
 */
#include "table/CardWall.h"

#include "platform/engine/actions/Actions.h"
#include "table/CardBase.h"
#include "table/CardImage.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"

#include <fmt/core.h>

namespace {

/// Of one side.
constexpr int kStacks = 18;
constexpr int kLayers = 2;
constexpr int kHalfSide = kStacks / 2;
constexpr int kDeadWallSize = 16;

/// A tile's place. Stacks count from the left on the near and the far side, and from the back on the other two.
struct Place
{
    int side;
    int stack;
    /// 0 is the lower one.
    int layer;

    bool runsAcross() const { return side == ViewSeat::Own || side == ViewSeat::Top; }
};

// The perspective view.
// clang-format off
constexpr float kNearX[kStacks] = {465, 484, 502, 519, 538, 556, 575, 595, 616, 660, 681, 701, 720, 738, 756, 773, 791, 810};
constexpr float kFarX[kStacks] = {495, 511, 526, 540, 555, 570, 586, 603, 620, 655, 673, 690, 706, 721, 736, 749, 764, 780};
constexpr float kRightX[kStacks] = {953, 955, 959, 964, 968, 973, 977, 981, 986, 991, 997, 1003, 1008, 1014, 1019, 1024, 1029, 1036};
constexpr float kRightY[kStacks] = {387, 380, 374, 367, 360, 351, 345, 337, 329, 321, 312, 303, 295, 286, 277, 267, 258, 247};
constexpr float kLeftX[kStacks] = {316, 311, 307, 302, 297, 290, 288, 281, 276, 271, 266, 260, 255, 248, 243, 237, 230, 223};
constexpr float kLeftY[kLayers][kStacks] = {
    {399, 391, 385, 378, 371, 362, 356, 347, 339, 331, 323, 315, 307, 299, 290, 278, 269, 258},
    {406, 399, 393, 386, 379, 370, 364, 356, 348, 340, 331, 323, 316, 307, 298, 288, 279, 268},
};
// clang-format on
constexpr float kNearY[kLayers] = {193, 200};
constexpr float kFarY[kLayers] = {405, 412};
constexpr float kFarScale = 0.8f;
constexpr float kRightLayerHeight = 10;

// The flat view, by side.
constexpr ax::Vec2 kFlatOrigins[kSeatCount] = {{450, 239}, {880, 480}, {450, 496}, {350, 480}};
constexpr float kFlatScale = 0.25f;

constexpr float kAppearDelay = 0.1f;
constexpr float kAppearStagger = 0.01f;
constexpr float kAppearSeconds = 0.25f;

constexpr int kTilesPerDealStep = 4;
constexpr int kDealSteps = kSeatCount * kHandSize / kTilesPerDealStep + 1;
constexpr float kDealStepSeconds = 0.05f;
constexpr float kFlightSeconds = 0.5f;
constexpr ax::Vec2 kFlightTargets[kSeatCount] = {{640, 180}, {1000, 340}, {640, 480}, {180, 340}};

/// The front end passes the sides against the order of play, so this leads from a side to its turn and back.
int turnOfSide(int side)
{
    // Sides 0, 1, 2, 3 become turns 0, 3, 2, 1, and the same formula turns them back.
    return (kSeatCount - side) % kSeatCount;
}

// Index 37 is in stack 18 of the whole wall, the first of turn 1. That is side 3, which runs
// backwards, so its stack is 17, and the odd index makes it the lower tile.
Place placeOf(int index)
{
    const int side = turnOfSide(index / kLayers / kStacks);
    const int passed = index / kLayers % kStacks;
    const bool runsBackwards = side == ViewSeat::Own || side == ViewSeat::Left;
    return {side, runsBackwards ? kStacks - 1 - passed : passed, 1 - index % kLayers};
}

/// Nearer stacks, and those towards the middle, cover the others. Each row is drawn in one go, which keeps the tiles
/// of the dead wall, with their own shader, together.
int zOrderOf(const Place& place)
{
    const bool rightHalf = place.runsAcross() && place.stack >= kHalfSide;
    // Counts the right half down from the end, so stack 17 gets 9 and stack 9 gets 17, and the row
    // still uses each number from 0 to 17 once.
    const int inRow = rightHalf ? kHalfSide + kStacks - 1 - place.stack : place.stack;
    return (place.side * kLayers + place.layer) * kStacks + inRow;
}

ax::Node* createTileAcross(const Place& place)
{
    const bool rightHalf = place.stack >= kHalfSide;
    // Nine pictures serve eighteen stacks: stacks 8 and 9 both use picture 9, the right one
    // mirrored.
    const int frame = rightHalf ? kStacks - place.stack : place.stack + 1;
    ax::Node* sprite = CardImage::getInstance()->createSprite(fmt::format("0{:02}", frame));
    const bool near = place.side == ViewSeat::Own;
    const float scale = near ? 1 : kFarScale;
    sprite->setAnchorPoint({0, 0});
    // Mirroring turns the sprite about its left corner, so for stacks 9 to 17 the x in the table
    // is the tile's right edge.
    sprite->setScale(rightHalf ? -scale : scale, scale);
    sprite->setPosition((near ? kNearX : kFarX)[place.stack], (near ? kNearY : kFarY)[place.layer]);
    return sprite;
}

ax::Node* createPerspectiveTile(const Place& place)
{
    if (place.runsAcross())
        return createTileAcross(place);
    ax::Node* sprite = CardImage::getInstance()->createSprite(fmt::format("1{:02}", place.stack + 1));
    if (place.side == ViewSeat::Left) {
        sprite->setPosition(kLeftX[place.stack], kLeftY[place.layer][place.stack]);
    } else {
        sprite->setAnchorPoint({1, 0});
        sprite->setScaleX(-1);
        sprite->setPosition(kRightX[place.stack], kRightY[place.stack] + kRightLayerHeight * place.layer);
    }
    return sprite;
}

ax::Node* createFlatTile(const Place& place)
{
    ax::Node* sprite = CardImage::getInstance()->createSeatCard(place.side, Tiles::None);
    const ax::Vec2 offset = place.runsAcross() ? ax::Vec2(20 * place.stack, 6 * place.layer)
                                               : ax::Vec2(0, -14 * place.stack + 8 * place.layer);
    sprite->setPosition(kFlatOrigins[place.side] + offset);
    sprite->setScale(kFlatScale);
    return sprite;
}

void appear(ax::Node* sprite, int turn)
{
    sprite->setOpacity(0);
    sprite->runAction(ax::Sequence::create(ax::DelayTime::create(kAppearDelay + kAppearStagger * turn),
                                           ax::FadeIn::create(kAppearSeconds)));
}

} // namespace

void CardWall::WallTile::setVisible(bool visible) const
{
    perspective->setVisible(visible);
    flat->setVisible(visible);
}

void CardWall::WallTile::setGrey(bool grey) const
{
    perspective->setGrey(grey, true);
    flat->setGrey(grey, true);
}

void CardWall::WallTile::settle() const
{
    // Stopping comes first, as a running action would change the opacity or position again. Just
    // the perspective sprite flies, so it alone goes home.
    for (ax::Node* sprite : {perspective.get(), flat.get()}) {
        sprite->stopAllActions();
        sprite->setOpacity(255);
    }
    perspective->setPosition(home);
}

void CardWall::WallTile::flyTo(ax::Vec2 target) const
{
    settle();
    // The deal has hidden the tile by now; it shows once more for the flight, and Hide ends it.
    perspective->setVisible(true);
    auto* flight = ax::EaseSineIn::create(ax::MoveTo::create(kFlightSeconds, target));
    perspective->runAction(
        ax::Sequence::create(ax::Spawn::create(flight, ax::FadeOut::create(kFlightSeconds)), ax::Hide::create()));
}

CardWall::CardWall(ax::Node* table, WallSeats* seats)
    : seats_(seats), perspectiveLayer_(ax::Node::create()), flatLayer_(ax::Node::create())
{
    table->addChild(perspectiveLayer_, TableZ::Wall, "wall");
    table->addChild(flatLayer_, TableZ::Wall, "flatwall");
    for (int index = 0; index < kWallSize; ++index) {
        const Place place = placeOf(index);
        WallTile& tile = tiles_[index];
        tile.perspective = createPerspectiveTile(place);
        tile.flat = createFlatTile(place);
        tile.home = tile.perspective->getPosition();
        perspectiveLayer_->addChild(tile.perspective, zOrderOf(place));
        flatLayer_->addChild(tile.flat, zOrderOf(place));
    }
    hideWall();
    setViewMode(kPerspectiveView);
}

CardWall::~CardWall()
{
    // The layer, which runs the deal, may outlive the wall.
    perspectiveLayer_->stopAllActions();
}

void CardWall::resetWall(bool animate)
{
    perspectiveLayer_->stopAllActions();
    // The stopped deal can no longer clear this itself, and a later startDealCard would be
    // ignored.
    dealing_ = false;
    frontCount_ = 0;
    backIndex_ = -1;
    for (int index = 0; index < kWallSize; ++index) {
        const WallTile& tile = tiles_[index];
        // Comes before the tile is shown, or the end of an old flight would hide it again.
        tile.settle();
        tile.setGrey(false);
        tile.setVisible(true);
        if (animate) {
            const auto [side, stack, layer] = placeOf(index);
            // Even turns go to one view and odd ones to the other; the last, 287, starts after 0.1
            // + 2.87 seconds.
            const int turn = 2 * ((side * kLayers + layer) * kStacks + stack);
            appear(tile.perspective, turn);
            appear(tile.flat, turn + 1);
        }
    }
}

void CardWall::breakWall(const Dice& dice)
{
    const int sum = dice[0] + dice[1] + dice[2];
    if (sum < std::ssize(dice) || sum > kStacks)
        return;
    dealSeat_ = findDealerSeat();
    // The dice count the seats, with the dealer as one, and then the stacks of that seat's side.
    breakStack_ = turnOfSide(seatAfter(dealSeat_, sum - 1)) * kStacks + sum;
    frontCount_ = 0;
    backIndex_ = kWallSize - 1;
}

int CardWall::findDealerSeat() const
{
    if (!seats_)
        return ViewSeat::Own;
    // Looks for the seat whose table position is 0 and counts on from there to the dealer of the
    // home wind.
    uint8_t east = 0;
    while (east < kSeatCount && seats_->getTablePositionBySeat(east) != 0)
        ++east;
    return seatAfter(east, dealerSeatOf(seats_->getHomeWindCode()));
}

// After a break at stack 61 the first tile is 122. The wrap leads from tile 143 on to 0, and it is
// needed at once when breakStack_ is 72, from turn 3 and a sum of 18.
const CardWall::WallTile& CardWall::frontTile(int taken) const
{
    return tiles_[(breakStack_ * kLayers + taken) % kWallSize];
}

// The back end gives up a stack's upper tile before the lower: counted from the front, tile 142
// goes first, then 143, then 140. The added kWallSize keeps the index from going below zero when
// markDeadWall looks past the last tile: taken 159 gives 144 - 16 + 1 = 129.
const CardWall::WallTile& CardWall::backTile(int taken) const
{
    const int stacksFromTheFront = kWallSize / kLayers - 1 - taken / kLayers;
    return frontTile(kWallSize + stacksFromTheFront * kLayers + taken % kLayers);
}

void CardWall::takeFront(int tiles)
{
    if (tilesLeft() <= 0 || tiles > tilesLeft())
        return;
    for (int i = 0; i < tiles; ++i)
        frontTile(frontCount_++).setVisible(false);
    markDeadWall();
    postRemain();
}

void CardWall::takeBack()
{
    if (tilesLeft() <= 0)
        return;
    // takenFromBack() depends on backIndex_, so the tile is looked up before the index moves.
    backTile(takenFromBack()).setVisible(false);
    --backIndex_;
    markDeadWall();
    postRemain();
}

void CardWall::syncWall(int frontCount, int backIndex)
{
    if (frontCount > frontCount_)
        takeFront(frontCount - frontCount_);
    // takeBack does nothing on an empty wall, so without the second condition the loop might never
    // end.
    while (backIndex_ > backIndex && tilesLeft() > 0)
        takeBack();
}

void CardWall::markDeadWall()
{
    // These are the next sixteen from the back, so each tile taken there greys one more.
    for (int i = 0; i < kDeadWallSize; ++i)
        backTile(takenFromBack() + i).setGrey(true);
}

void CardWall::postRemain() const
{
    // After a full deal of 65 tiles 79 are left, and the event carries 63. Once fewer than sixteen
    // are left, nothing is reported.
    if (tilesLeft() >= kDeadWallSize)
        postTableEvent(TableEvent::WallCount, tilesLeft() - kDeadWallSize);
}

void CardWall::startDealCard(bool animate)
{
    if (dealing_)
        return;
    dealing_ = true;
    animated_ = animate;
    dealStep_ = 0;
    if (animate) {
        // The steps run on the layer, which the flat view merely hides, so the deal goes on in
        // both views.
        auto* step = ax::Sequence::create(ax::DelayTime::create(kDealStepSeconds), [this] { onDealCard(); });
        perspectiveLayer_->runAction(ax::Repeat::create(step, kDealSteps));
    } else {
        while (dealing_)
            onDealCard();
    }
}

void CardWall::onDealCard()
{
    // Steps 1 to 16 go round the seats four times with four tiles each; step 17 gives the one
    // extra tile.
    if (++dealStep_ < kDealSteps) {
        dealTo(dealSeat_, kTilesPerDealStep);
        dealSeat_ = seatAfter(dealSeat_);
    } else {
        dealTo(seats_ ? seats_->getDealerSeat() : ViewSeat::Own, 1);
        dealing_ = false;
    }
}

void CardWall::dealTo(int seat, int tiles)
{
    // Kept for the flights, because takeFront moves frontCount_ on.
    const int first = frontCount_;
    takeFront(tiles);
    if (seat >= kSeatCount)
        return;
    if (CardBase* hand = seats_ ? seats_->getCardViewBySeat(seat) : nullptr) {
        hand->addCount(tiles);
        hand->refresh(HandMode::FaceDown);
    }
    for (int taken = first; animated_ && taken < frontCount_; ++taken)
        frontTile(taken).flyTo(kFlightTargets[seat]);
}

void CardWall::hideWall()
{
    for (const WallTile& tile : tiles_)
        tile.setVisible(false);
}

void CardWall::setViewMode(bool perspective)
{
    // The layers carry the view and the tiles carry what is taken, so a switch does not bring a
    // taken tile back.
    perspectiveLayer_->setVisible(perspective);
    flatLayer_->setVisible(!perspective);
}
