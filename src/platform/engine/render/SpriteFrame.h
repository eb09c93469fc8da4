#pragma once

#include "platform/engine/render/Texture2D.h"

namespace ax {

/// One picture of an atlas. The rectangle's origin is its top left in the texture, in pixels, and its size that of
/// the upright picture; a rotated picture lies in the texture turned 90 degrees clockwise.
class SpriteFrame : public Object
{
public:
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false)
    {
        return createWithTexture(texture, rect, rotated, Vec2::ZERO, rect.size);
    }
    /// For a trimmed picture: the offset leads from the centre of the untrimmed picture to that of the rest, y up.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& untrimmedSize)
    {
        return autoreleased(new SpriteFrame(texture, rect, rotated, offset, untrimmedSize));
    }

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return untrimmedSize_; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize)
        : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), untrimmedSize_(untrimmedSize)
    {
    }

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size untrimmedSize_;
};

} // namespace ax
