/*
 * Draws a picture as a grid of nine sprites that share one texture. `createWithFrame` looks a
 * frame up in an atlas and hands it to `create`, which fills in the defaults; the constructor then
 * cuts the areas and makes the sprites. From then on `setContentSize` only moves and resizes them,
 * taking the border sizes from two opposite corner pieces.
 */
#include "widgets/CSpriteResize.h"

#include "assets/Texture.h"
#include "platform/engine/render/Sprite.h"

#include <algorithm>

namespace {

constexpr size_t kSlices = 3;

/// A stretch along one side of the picture.
struct Slice
{
    float start;
    float length;
};

// The last part is what the other two leave: a side of 90 with a first part of 20 and a middle of
// 50 gives 0 to 20, 20 to 70 and 70 to 90.
std::array<Slice, kSlices> slice(float whole, float first, float middle)
{
    return {{{0, first}, {first, middle}, {first + middle, whole - first - middle}}};
}

/// Textures count from the top, and a rotated picture lies in them turned clockwise.
ax::Rect areaInTexture(const ax::Rect& picture, bool rotated, Slice column, Slice row)
{
    // Rows count from the bottom, so the lowest 20 of a picture 90 high start at 90 - 0 - 20 = 70
    // in the texture. For a rotated picture the two offsets trade axes, while the size stays that
    // of the upright piece.
    const ax::Vec2 offset = rotated ? ax::Vec2(row.start, column.start)
                                    : ax::Vec2(column.start, picture.size.height - row.start - row.length);
    return {picture.origin + offset, {column.length, row.length}};
}

} // namespace

// Null without a texture. With the defaults, a picture of 90 x 60 gets a centre of 30 x 20 at (30,
// 20).
CSpriteResize* CSpriteResize::create(ax::Texture2D* texture, const ax::Rect& capInsets, const ax::Rect& rect,
                                     bool rotated)
{
    if (!texture)
        return nullptr;
    const ax::Rect picture = rect.size == ax::Size() ? ax::Rect(ax::Vec2::ZERO, texture->getContentSize()) : rect;
    const ax::Size third = picture.size / kSlices;
    const ax::Rect centre = capInsets.size == ax::Size() ? ax::Rect(third.toVec2(), third) : capInsets;
    return ax::autoreleased(new CSpriteResize(texture, centre, picture, rotated));
}

CSpriteResize* CSpriteResize::createWithFrame(const Texture& atlas, std::string_view frame, const ax::Rect& capInsets)
{
    ax::Rect rect;
    bool rotated = false;
    ax::Texture2D* texture = atlas.getTexture(frame, rect, rotated);
    return create(texture, capInsets, rect, rotated);
}

CSpriteResize::CSpriteResize(ax::Texture2D* texture, const ax::Rect& capInsets, const ax::Rect& rect, bool rotated)
{
    const auto columns = slice(rect.size.width, capInsets.origin.x, capInsets.size.width);
    const auto rows = slice(rect.size.height, capInsets.origin.y, capInsets.size.height);
    for (size_t row = 0; row < kSlices; ++row) {
        for (size_t column = 0; column < kSlices; ++column) {
            const ax::Rect area = areaInTexture(rect, rotated, columns[column], rows[row]);
            ax::Sprite* piece = ax::Sprite::createWithTexture(texture, area, rotated);
            piece->setAnchorPoint(ax::Vec2::ZERO);
            addChild(piece);
            pieces_[row][column] = piece;
        }
    }
    // Only now, as the layout reads the corner pieces made above.
    CSpriteResize::setContentSize(rect.size);
}

// Corners are given back their own size each time, so measuring them here stays right after any
// number of calls. With corners 20 wide, a width of 200 leaves 160 for the middle; a width of 30
// leaves it 0, and the corners overlap.
void CSpriteResize::setContentSize(const ax::Size& size)
{
    Node::setContentSize(size);
    const ax::Size first = pieces_.front().front()->getContentSize();
    const ax::Size last = pieces_.back().back()->getContentSize();
    const float lefts[] = {0, first.width, size.width - last.width};
    const float bottoms[] = {0, first.height, size.height - last.height};
    const float widths[] = {first.width, std::max(0.f, lefts[2] - lefts[1]), last.width};
    const float heights[] = {first.height, std::max(0.f, bottoms[2] - bottoms[1]), last.height};
    for (size_t row = 0; row < kSlices; ++row) {
        for (size_t column = 0; column < kSlices; ++column) {
            pieces_[row][column]->setPosition(lefts[column], bottoms[row]);
            pieces_[row][column]->setContentSize(widths[column], heights[row]);
        }
    }
}
