/*
 * Builds tile sprites from one atlas in two styles: flat ones, which the caller positions, and
 * perspective ones, which take place, size and z order from a TileSlot. A perspective maker looks
 * up the slot, picks a body image by seat and variant, fits it to the slot, adds a face where one
 * is shown and ends in placeIn. One half of a row reuses the body images mirrored, and an unscaled
 * wrapper sprite keeps the face out of that mirroring where needed. The atlas is loaded on first
 * use and shared until destroyInstance.
 */
#include "table/CardImage.h"

#include "foundation/Language.h"
#include "table/TableTerms.h"
#include "table/TileSlots.h"

#include <fmt/core.h>

#include <memory>

namespace {

constexpr ax::Vec2 kCorner(0, 0);
constexpr ax::Vec2 kMiddle(0.5f, 0.5f);

/// From this slot on, a row's bodies are the mirror images of those before it.
constexpr int kSecondHalf = 8;
// The last slot before the mirrored half, so the front picture needs no wrapper.
constexpr int kFrontalStandingSlot = 7;

/// A face that lies on the table looks shorter.
constexpr float kLyingFaceHeight = 0.75f;
constexpr float kStandingFaceScale = 1.3f;
/// The side seats' lying slots are sized for a frame this large.
constexpr ax::Size kSideSlotFrame(79, 48);

std::unique_ptr<CardImage> instance;

bool isSideSeat(int seat)
{
    return seat == ViewSeat::Right || seat == ViewSeat::Left;
}

bool isSeat(int seat)
{
    return seat >= 0 && seat < kSeatCount;
}

// The face becomes a child of the tile, so its position and scale are in the tile's own space, and
// a scaled or mirrored tile scales or mirrors its face too.
ax::Sprite* addFace(const CardImage& atlas, ax::Node* tile, Tile code, ax::Vec2 position, ax::Vec2 scale)
{
    ax::Sprite* face = atlas.createSprite(CardImage::getFaceName(code));
    face->setPosition(position);
    face->setScale(scale.x, scale.y);
    tile->addChild(face);
    return face;
}

/// Turns a face so that the player at a side seat reads it.
float sideRotation(int seat)
{
    // Positive angles turn clockwise, so the right seat's face turns a quarter to the left.
    return seat == ViewSeat::Right ? -90 : 90;
}

ax::Sprite* createFlatBody(const CardImage& atlas, int seat, bool faceUp)
{
    ax::Sprite* body = atlas.createSprite(isSideSeat(seat) ? (faceUp ? "w1" : "w3") : (faceUp ? "w0" : "w2"));
    body->setAnchorPoint(kCorner);
    return body;
}

ax::Sprite* addFlatFace(const CardImage& atlas, ax::Node* body, int seat, Tile code, ax::Vec2 position)
{
    if (!isSideSeat(seat))
        return addFace(atlas, body, code, position, {1.24f, 1.24f});
    // The scale applies before the quarter turn, so 1.4 stretches the face across the screen and
    // 0.75 narrows it from top to bottom.
    ax::Sprite* face = addFace(atlas, body, code, position, {0.75f, 1.4f});
    face->setRotation(sideRotation(seat));
    return face;
}

/// What brings the body to the slot's size.
ax::Vec2 scaleFor(const TileSlot& slot, const ax::Node* body)
{
    const ax::Size size = body->getContentSize();
    // An image without a size would divide by zero; it keeps its scale instead.
    if (size.width <= 0 || size.height <= 0)
        return {1, 1};
    return {slot.width / size.width, slot.height / size.height};
}

/// An unscaled sprite of the body's size, with the body's middle at the given point of it.
ax::Sprite* wrap(ax::Sprite* body, ax::Vec2 middle)
{
    // The wrapper takes the body's unscaled size and has scale 1 itself. What is added to the
    // wrapper therefore escapes the body's scale and mirroring.
    ax::Sprite* wrapper = ax::Sprite::create();
    wrapper->setContentSize(body->getContentSize());
    body->setAnchorPoint(kMiddle);
    body->setPosition(middle);
    wrapper->addChild(body);
    return wrapper;
}

ax::Sprite* placeIn(const TileSlot& slot, ax::Sprite* tile)
{
    tile->setAnchorPoint(kCorner);
    tile->setPosition(slot.x, slot.y);
    // Stays in force when the caller adds the tile without a z order of its own.
    tile->setLocalZOrder(slot.zOrder);
    return tile;
}

ax::Sprite* fit(const TileSlot& slot, ax::Sprite* body, bool mirrored = false)
{
    const ax::Vec2 scale = scaleFor(slot, body);
    // Mirrors about the anchor. A body 80 wide in a slot 60 wide gets 0.75, or -0.75 when
    // mirrored.
    body->setScale(mirrored ? -scale.x : scale.x, scale.y);
    return body;
}

ax::Sprite* createLyingBody(const CardImage& atlas, const TileSlot& slot, bool faceUp)
{
    // Only the face-up names are padded: variant 3 gives "s03" face up and "b3" face down.
    return atlas.createSprite(faceUp ? fmt::format("s{:02}", slot.variant) : fmt::format("b{}", slot.variant));
}

ax::Sprite* addLyingFace(const CardImage& atlas, ax::Node* tile, const TileSlot& slot, Tile code, ax::Vec2 scale)
{
    ax::Sprite* face = addFace(atlas, tile, code, {slot.faceX, slot.faceY}, {scale.x, scale.y * kLyingFaceHeight});
    face->setSkewX(slot.faceSkew);
    return face;
}

ax::Sprite* createOwnLying(const CardImage& atlas, const TileSlot& slot, bool secondHalf, bool faceUp, Tile code)
{
    ax::Sprite* body = fit(slot, createLyingBody(atlas, slot, faceUp), secondHalf);
    // In the first half the body's middle lies half a slot in, so the slot's point is its bottom
    // left corner. In the second half it lies on the wrapper's origin, so the slot's point is the
    // body's middle.
    ax::Sprite* tile = wrap(body, secondHalf ? ax::Vec2() : ax::Vec2(slot.width / 2, slot.height / 2));
    if (faceUp)
        addLyingFace(atlas, tile, slot, code, {1, secondHalf ? body->getScaleY() : 1});
    return tile;
}

// The opposite seat mirrors the first half instead of the second. The mirrored body hangs to the
// left of its anchor, so there the slot's x is the right edge, while in the second half the slot's
// point is the body's middle.
ax::Sprite* fitAtTop(const TileSlot& slot, ax::Sprite* body, bool secondHalf)
{
    return secondHalf ? wrap(fit(slot, body), {}) : fit(slot, body, true);
}

ax::Sprite* createTopLying(const CardImage& atlas, const TileSlot& slot, bool secondHalf, bool faceUp, Tile code)
{
    ax::Sprite* body = createLyingBody(atlas, slot, faceUp);
    ax::Sprite* tile = fitAtTop(slot, body, secondHalf);
    // On a mirrored body the face is mirrored back; on a wrapper it has to shrink by itself.
    if (faceUp)
        addLyingFace(atlas, tile, slot, code, secondHalf ? scaleFor(slot, body) : ax::Vec2(-1, 1))->setRotation(180);
    return tile;
}

ax::Sprite* createSideLying(const CardImage& atlas, const TileSlot& slot, int seat, bool faceUp, Tile code)
{
    ax::Sprite* body = atlas.createSprite(fmt::format("c{}{}", seat, faceUp ? 1 : 0));
    const ax::Vec2 scale = scaleFor(slot, body);
    // Comes to the plain fit times the frame's size over the body's. For a slot 60 wide, a body of
    // 79 gets 60 / 79, about 0.76, and a body of 158 gets a quarter of that.
    body->setScale(scale.x * scale.x * kSideSlotFrame.width / slot.width,
                   scale.y * scale.y * kSideSlotFrame.height / slot.height);
    if (faceUp) {
        const bool right = seat == ViewSeat::Right;
        ax::Sprite* face = addFace(atlas, body, code, {right ? 80.f : 82.f, 73}, {0.8f, 1.45f});
        face->setSkewY(right ? 28 : -28);
        face->setRotation(sideRotation(seat));
    }
    return body;
}

ax::Sprite* createOwnStanding(const CardImage& atlas, const TileSlot& slot, bool secondHalf, Tile code)
{
    ax::Sprite* tile = atlas.createSprite(fmt::format("c{}", slot.variant));
    if (secondHalf) {
        // Only the body is mirrored, inside a wrapper of the same size, so the face stays
        // readable. The fit comes last and scales body and face together, which is why the face's
        // place is given in the image's own units.
        tile->setScaleX(-1);
        tile = wrap(tile, tile->getCenter());
    }
    addFace(atlas, tile, code, {slot.faceX, slot.faceY}, {kStandingFaceScale, kStandingFaceScale});
    return fit(slot, tile);
}

} // namespace

CardImage::CardImage()
{
    load("game/card");
}

CardImage* CardImage::getInstance(bool create)
{
    if (create && !instance)
        instance.reset(new CardImage);
    return instance.get();
}

void CardImage::destroyInstance()
{
    // Pointers from getInstance are invalid from here on. A later call with `create` loads the
    // atlas again.
    instance.reset();
}

std::string CardImage::getFaceName(Tile code)
{
    // Leaves before the suit is looked at, so only valid codes reach suitOf and isHonour.
    if (!isValidCard(code))
        return "f00";
    const bool lettered = Language::languageIndex == Language::kEnglish && (suitOf(code) == 1 || isHonour(code));
    return fmt::format("f{:02}{}", code, lettered ? "e" : "");
}

ax::Sprite* CardImage::createSeatCard(int seat, Tile code) const
{
    if (!isSeat(seat))
        return ax::Sprite::create();
    ax::Sprite* body = createFlatBody(*this, seat, code != Tiles::None);
    if (code != Tiles::None) {
        // In seat order, and each face turns about this corner. At the right seat it reaches left
        // from x 116 and up from y 28; at the left seat right from x 0 and down from y 78.
        constexpr ax::Vec2 kFaceCorners[kSeatCount] = {{0, 30}, {116, 28}, {0, 30}, {0, 78}};
        addFlatFace(*this, body, seat, code, kFaceCorners[seat])->setAnchorPoint(kCorner);
    }
    return body;
}

ax::Sprite* CardImage::createOceanCard(int seat, Tile code) const
{
    if (!isSeat(seat))
        return ax::Sprite::create();
    ax::Sprite* body = createFlatBody(*this, seat, true);
    // Side faces keep their middle as the anchor, so one point serves both directions of turning.
    if (isSideSeat(seat))
        addFlatFace(*this, body, seat, code, {56, 54});
    else
        addFlatFace(*this, body, seat, code, {0, 30})->setAnchorPoint(kCorner);
    return body;
}

ax::Sprite* CardImage::createHiddenCard(int seat) const
{
    if (!isSeat(seat) || seat == ViewSeat::Own)
        return ax::Sprite::create();
    ax::Sprite* tile = createSprite(seat == ViewSeat::Top ? "c20" : "w4");
    tile->setAnchorPoint(kCorner);
    // Mirrored about the bottom left corner, so the left seat's tile extends to the left of the
    // position it is given.
    if (seat == ViewSeat::Left)
        tile->setScaleX(-1);
    return tile;
}

ax::Sprite* CardImage::createLyingCard(int seat, int slot, bool faceUp, Tile code) const
{
    const TileSlot* place = findTileSlot(SlotRow::Lying, seat, slot);
    if (!place)
        return ax::Sprite::create();
    if (isSideSeat(seat))
        return placeIn(*place, createSideLying(*this, *place, seat, faceUp, code));
    const auto create = seat == ViewSeat::Own ? createOwnLying : createTopLying;
    return placeIn(*place, create(*this, *place, slot >= kSecondHalf, faceUp, code));
}

ax::Sprite* CardImage::createStandCard(int seat, int slot, Tile code) const
{
    const TileSlot* place = findTileSlot(SlotRow::Standing, seat, slot);
    if (!place)
        return ax::Sprite::create();
    if (isSideSeat(seat))
        return placeIn(*place, fit(*place, createSprite(fmt::format("c{}2", seat))));
    if (seat == ViewSeat::Own)
        return placeIn(*place, createOwnStanding(*this, *place, slot >= kSecondHalf, code));
    return placeIn(*place, fitAtTop(*place, createSprite(fmt::format("c2{}", place->variant)), slot >= kSecondHalf));
}

ax::Sprite* CardImage::createFlowerCard(int seat, int slot, Tile code) const
{
    const TileSlot* place = findTileSlot(SlotRow::Flowers, seat, slot);
    // A code that is no flower gives an empty sprite even when the slot exists.
    if (!place || !isFlower(code))
        return ax::Sprite::create();
    if (isSideSeat(seat))
        return placeIn(*place, createSideLying(*this, *place, seat, true, code));
    // Passes false for the half, so each flower of this seat has a mirrored body without a
    // wrapper.
    if (seat == ViewSeat::Top)
        return placeIn(*place, createTopLying(*this, *place, false, true, code));
    ax::Sprite* body = fit(*place, createLyingBody(*this, *place, true));
    addLyingFace(*this, body, *place, code, {1, 1});
    return placeIn(*place, body);
}

ax::Sprite* CardImage::createFrontCard(Tile code) const
{
    // Still carries the slot's position on the table, so a caller that wants the picture elsewhere
    // has to move it.
    return createStandCard(ViewSeat::Own, kFrontalStandingSlot, code);
}

ax::Sprite* CardImage::createLyingFrontCard(Tile code) const
{
    // The first slot of the mirrored half, where the tile is a wrapper with the body's middle at
    // its position.
    return createLyingCard(ViewSeat::Own, kSecondHalf, true, code);
}
