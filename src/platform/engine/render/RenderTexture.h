#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/render/Texture2D.h"

#include <functional>
#include <string>
#include <string_view>

namespace ax {

class Node;

/// A picture off the screen that nodes are drawn into, one pixel to a unit, with (0, 0) at its bottom left.
class RenderTexture : public Object
{
public:
    /// Null without a window, or for a size that no texture can have.
    static RenderTexture* create(int width, int height);

    /// Fills the picture with the background and draws the node and its descendants on it, at once.
    void render(Node* node, const Color4F& background = {});
    RefPtr<Image> newImage() const;
    /// Writes the present picture into the writable folder, as JPEG or PNG by the name's ending, on a worker. The
    /// callback gets the full path in a later frame, or an empty one on failure.
    void saveToFile(std::string_view fileName, std::function<void(const std::string& path)> callback) const;

private:
    explicit RenderTexture(RefPtr<Texture2D> texture) : texture_(std::move(texture)) {}

    RefPtr<Texture2D> texture_;
};

} // namespace ax
