/*
 * Looks frames up in a description that it does not own and cuts them from a texture that it keeps
 * alive. Both look-ups go through `findFrame`, so without a handler or a texture they give null.
 */
#include "assets/TextureSprite.h"

#include "assets/TextureHandler.h"
#include "foundation/core/Text.h"
#include "platform/engine/render/Sprite.h"

void TextureSprite::attach(const TextureHandler* handler, ax::Texture2D* texture)
{
    handler_ = handler;
    texture_ = texture;
}

ax::Sprite* TextureSprite::createSprite(std::string_view name) const
{
    const TextureFrame* frame = findFrame(name);
    if (!frame)
        return nullptr;

    auto* picture = ax::Sprite::createWithTexture(texture_, frame->rect, frame->rotated);
    if (!frame->isTrimmed())
        return picture;

    // The wrapper stands in for the untrimmed picture: a 40 by 40 picture with the offset (5, 3)
    // lies there in an empty 60 by 50 sprite, so anchors count from the full size.
    picture->setAnchorPoint(ax::Vec2::ZERO);
    picture->setPosition(frame->untrimmed.origin);
    auto* wrapper = ax::Sprite::create();
    wrapper->setContentSize(frame->untrimmed.size);
    wrapper->addChild(picture);
    return wrapper;
}

ax::Texture2D* TextureSprite::getTexture(std::string_view name, ax::Rect& rect, bool& rotated) const
{
    const TextureFrame* frame = findFrame(name);
    if (!frame)
        return nullptr;
    // Written only for a frame that was found.
    rect = frame->rect;
    rotated = frame->rotated;
    return texture_;
}

const TextureFrame* TextureSprite::findFrame(std::string_view name) const
{
    if (!handler_ || !hasTexture())
        return nullptr;
    const auto found = handler_->frames.find(toLowerCopy(name));
    return found == handler_->frames.end() ? nullptr : &found->second;
}
