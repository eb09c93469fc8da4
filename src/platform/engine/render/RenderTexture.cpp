/*
 * Draws nodes into a texture and reads it back, by making the texture the renderer's target for
 * just that long. Drawing and reading happen at once; only encoding and writing a file go to a
 * worker.
 */
#include "platform/engine/render/RenderTexture.h"

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/AsyncTaskPool.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Node.h"

namespace ax {

RenderTexture* RenderTexture::create(int width, int height)
{
    const bool fits = std::min(width, height) > 0 && std::max(width, height) <= Texture2D::kMaxSide;
    if (!fits || !Director::getInstance()->getRenderer())
        return nullptr;
    return autoreleased(new RenderTexture(Texture2D::blank(width, height)));
}

void RenderTexture::render(Node* node, const Color4F& background)
{
    Renderer& renderer = *Director::getInstance()->getRenderer();
    renderer.pushTarget(texture_, texture_->getContentSize());
    renderer.clear(background);
    // The node is visited with a fresh transform, so its ancestors' positions and scales play no
    // part.
    node->visit(renderer, {});
    renderer.popTarget();
}

RefPtr<Image> RenderTexture::newImage() const
{
    Renderer& renderer = *Director::getInstance()->getRenderer();
    renderer.pushTarget(texture_, texture_->getContentSize());
    RefPtr<Image> image = renderer.readPixels();
    renderer.popTarget();
    return image;
}

void RenderTexture::saveToFile(std::string_view fileName, std::function<void(const std::string&)> callback) const
{
    // Shared by both closures: the worker empties it on failure, and the callback reads it
    // afterwards.
    const auto path = std::make_shared<std::string>(FileUtils::getInstance()->getWritablePath().append(fileName));
    // The pixels are read here, while the closure is made, because GL calls belong on the
    // context's thread. Later drawing doesn't change the file.
    const auto save = [path, image = newImage()] {
        if (!image || !image->saveToFile(*path))
            path->clear();
    };
    AsyncTaskPool::getInstance()->enqueue(save, [path, callback = std::move(callback)] { callback(*path); });
}

} // namespace ax
