/*
 * Turns an area of a texture into the quad that the renderer draws. The setters only store state,
 * and `getQuad` works the corners out afresh from the content size, the area, the trimming and the
 * flips each time it is called. `draw` hands that quad over with the material, so a change shows
 * at the next draw. Giving the sprite an area also resets its content size, so a stretch has to be
 * set afterwards.
 */
#include "platform/engine/render/Sprite.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"

namespace ax {
namespace {

/// Gives the quad's corners their places in the texture.
void mapTexture(Quad& quad, const Rect& rect, bool rotated, const Size& textureSize)
{
    // The rectangle has the upright picture's size, so a rotated one covers height by width in the
    // texture. A 30 by 10 picture turned at (100, 50) in a 200 by 200 texture covers 10 by 30:
    // left 0.5, right 0.55, top 0.25, bottom 0.4.
    const Size extent = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
    const float left = rect.origin.x / textureSize.width;
    const float right = (rect.origin.x + extent.width) / textureSize.width;
    const float top = rect.origin.y / textureSize.height;
    const float bottom = (rect.origin.y + extent.height) / textureSize.height;

    // Turned clockwise, the picture's top left lies at the area's top right and its bottom left at
    // the area's top left.
    quad.bottomLeft.texCoord = rotated ? Vec2(left, top) : Vec2(left, bottom);
    quad.bottomRight.texCoord = rotated ? Vec2(left, bottom) : Vec2(right, bottom);
    quad.topLeft.texCoord = rotated ? Vec2(right, top) : Vec2(left, top);
    quad.topRight.texCoord = rotated ? Vec2(right, bottom) : Vec2(right, top);
}

} // namespace

Sprite* Sprite::create()
{
    return autoreleased(new Sprite);
}

Sprite* Sprite::create(std::string_view path)
{
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(path));
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    Sprite* sprite = create();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    Sprite* sprite = create();
    return sprite->initWithTexture(texture, rect, rotated) ? sprite : nullptr;
}

Sprite::Sprite()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    // The null check comes first, as the size is asked of the texture.
    return texture && initWithTexture(texture, {Vec2::ZERO, texture->getContentSize()});
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    setTexture(texture);
    setTextureRect(rect, rotated);
    return texture != nullptr;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& offset)
{
    rect_ = rect;
    rotated_ = rotated;
    untrimmedSize_ = untrimmedSize;
    offset_ = offset;
    setContentSize(untrimmedSize_);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize(), frame->getOffset());
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    return SpriteFrame::createWithTexture(texture_, rect_, rotated_, offset_, untrimmedSize_);
}

Quad Sprite::getQuad() const
{
    const Size& size = getContentSize();
    Vec2 extent = size.toVec2();
    Vec2 shift;
    // There is no dividing by an empty size; the picture then fills the whole content.
    if (!untrimmedSize_.isEmpty()) {
        const Vec2 stretch(size.width / untrimmedSize_.width, size.height / untrimmedSize_.height);
        extent = {rect_.size.width * stretch.x, rect_.size.height * stretch.y};
        shift = {offset_.x * stretch.x, offset_.y * stretch.y};
    }

    // A flip mirrors the corners in the middle of the content, which makes the rectangle's size negative.
    const auto flipped = [this](Vec2 v) { return Vec2(flippedX_ ? -v.x : v.x, flippedY_ ? -v.y : v.y); };
    // Content of 200 by 100, untrimmed 100 by 100, area 40 by 20, offset (10, -5): the stretch is
    // (2, 1), the extent (80, 20), the shift (20, -5) and the corner (80, 35). Flipped in x, the
    // corner is (120, 35) and the width -80, so the picture spans 40 to 120 instead of 80 to 160.
    const Vec2 corner = size.toVec2() / 2 + flipped(shift - extent / 2);
    extent = flipped(extent);

    Quad quad = Quad::of({corner, {extent.x, extent.y}}, Color4B(getDisplayedColor(), getDisplayedOpacity()));
    if (texture_)
        mapTexture(quad, rect_, rotated_, texture_->getContentSize());
    return quad;
}

void Sprite::setGrey(bool grey, bool cascade)
{
    // A call that changes nothing must not touch the program, or it would take off one that was
    // set since.
    if (grey == isGrey() && cascade == isGreyCascade())
        return;
    if (texture_)
        setProgramState(grey ? ProgramState::greyScale() : nullptr);
    Node::setGrey(grey, cascade);
}

void Sprite::onExitTransitionDidStart()
{
    // The remover gets the sprite before the base class handles the exit. It is not cleared here,
    // so it runs at each exit for as long as it is set.
    if (effectRemover_)
        effectRemover_(this);
    Node::onExitTransitionDidStart();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (texture_ || !rect_.size.isEmpty())
        renderer.drawQuad(getQuad(), transform, getMaterial());
}

} // namespace ax
