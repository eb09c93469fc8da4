#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/render/Texture2D.h"

#include <string_view>

class TextureHandler;
struct TextureFrame;

namespace ax {
class Sprite;
}

/// Serves the frames of a description from a texture. Both look-ups give null for a frame that is not there.
class TextureSprite
{
public:
    /// The handler must outlive the binding.
    void attach(const TextureHandler* handler, ax::Texture2D* texture);
    void detach() { attach(nullptr, nullptr); }
    bool hasTexture() const { return texture_ != nullptr; }

    ax::Sprite* createSprite(std::string_view name) const;
    ax::Texture2D* getTexture(std::string_view name, ax::Rect& rect, bool& rotated) const;
    const TextureFrame* findFrame(std::string_view name) const;

private:
    const TextureHandler* handler_ = nullptr;
    ax::RefPtr<ax::Texture2D> texture_;
};
