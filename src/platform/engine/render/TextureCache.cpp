/*
 * Finds or makes the texture for a key, at once or through a worker. Each way in looks the key up
 * first and ends in `keep`, which lets the first texture under a key win. The asynchronous ways do
 * the pixel work in the task's first function and touch the cache only in its second, back on the
 * main thread. Preloaded textures then pass through the queue `sending_`, from whose front one
 * part is sent at a time.
 */
#include "platform/engine/render/TextureCache.h"

#include "platform/engine/render/Image.h"
#include "platform/engine/scene/AsyncTaskPool.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

#include <malloc.h>

namespace ax {

Texture2D* TextureCache::addImage(std::string_view path)
{
    if (Texture2D* known = getTextureForKey(path))
        return known;
    Image image;
    return image.initWithImageFile(path) ? addImage(&image, path) : nullptr;
}

Texture2D* TextureCache::addImage(const Image* image, std::string_view key)
{
    if (Texture2D* known = getTextureForKey(key))
        return known;
    return image ? keep(key, Texture2D::fromImage(*image)) : nullptr;
}

Texture2D* TextureCache::addImage(std::span<const uint8_t> file, std::string_view key)
{
    if (Texture2D* known = getTextureForKey(key))
        return known;
    Image image;
    return image.initWithImageData(file) ? addImage(&image, key) : nullptr;
}

void TextureCache::addImageAsync(std::string_view key, const void* rgbaPixels, const Size& size, Callback callback,
                                 std::string_view callbackKey)
{
    // Owns the callback and a copy of its key, as it may run long after the caller's string is
    // gone.
    auto answer = [callback = std::move(callback), callbackKey = std::string(callbackKey)](Texture2D* texture) {
        if (callback)
            callback(texture, callbackKey);
    };
    if (Texture2D* known = getTextureForKey(key))
        return answer(known);

    const auto image = makeRef<Image>();
    if (!rgbaPixels || !image->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height)))
        return answer(nullptr);
    // Copied before the call returns, so the caller may then reuse its buffer, which must hold
    // width times height times four bytes.
    std::copy_n(static_cast<const uint8_t*>(rgbaPixels), image->getData().size(), image->getData().begin());

    const auto texture = std::make_shared<RefPtr<Texture2D>>();
    AsyncTaskPool::getInstance()->enqueue(
        [image, texture] { *texture = Texture2D::fromImage(*image); },
        [this, key = std::string(key), texture, answer = std::move(answer)] { answer(keep(key, *texture)); });
}

void TextureCache::preloadImage(Data file, std::string_view key, Drawn drawn)
{
    // The insertion stands last, so that a key is marked only when work really starts; a second
    // request during decoding ends here.
    if (file.empty() || getTextureForKey(key) || !preloading_.emplace(key).second)
        return;
    auto work = std::make_shared<std::pair<Data, RefPtr<Texture2D>>>(std::move(file), nullptr);
    AsyncTaskPool::getInstance()->enqueue(
        [work, drawn] {
            Image image;
            if (image.initWithImageData(work->first.bytes())) {
                work->second =
                    drawn == Drawn::Smaller ? Texture2D::fromImageWithMipmaps(image) : Texture2D::fromImage(image);
            }
            // The file's bytes are of no use after decoding and need not wait for the main thread.
            work->first.clear();
        },
        [this, key = std::string(key), work] {
            // Unmarked on failure too, so that the key can be tried again.
            preloading_.erase(key);
            RefPtr<Texture2D> texture = std::move(work->second);
            // Only a texture that made it into the cache is worth sending; one that came second is
            // let go.
            if (texture && keep(key, texture) == texture.get())
                send(std::move(texture));
        });
}

void TextureCache::send(RefPtr<Texture2D> texture)
{
    sending_.push_back(std::move(texture));
    // With others waiting, a chain of calls is already running and will reach this one. A second
    // chain would send two parts a frame.
    if (sending_.size() == 1)
        sendNextPart();
}

void TextureCache::sendNextPart()
{
    // `removeAllTextures` may have emptied the queue since this call was scheduled.
    if (sending_.empty())
        return;
    if (sending_.front()->sendToGpu(kBytesSentInAFrame))
        sending_.pop_front();
    // Asked for once, after the last picture, rather than after each.
    if (sending_.empty())
        returnFreedMemory();
    else
        Director::getInstance()->getScheduler()->runOnAxmolThread([this] { sendNextPart(); });
}

// A picture is decoded on the worker, so its copies are freed into the worker's heap, which the allocator keeps for
// the next ones: after a few large pictures that is more than the pictures themselves. Returning it takes a few
// milliseconds, on the worker too.
void TextureCache::returnFreedMemory()
{
    AsyncTaskPool::getInstance()->enqueue([] { malloc_trim(0); });
}

// The texture is moved into the cache, which the check does not see through the map's insertion.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Texture2D* TextureCache::keep(std::string_view key, RefPtr<Texture2D> texture)
{
    // `try_emplace` leaves an existing entry alone and returns it. Null never enters the map, so a
    // failed key stays free.
    return texture ? textures_.try_emplace(std::string(key), std::move(texture)).first->second.get() : nullptr;
}

Texture2D* TextureCache::getTextureForKey(std::string_view key) const
{
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(std::string_view key)
{
    // Whoever else holds the texture keeps it; the next `addImage` under the key makes a new one.
    textures_.erase(std::string(key));
}

void TextureCache::removeUnusedTextures()
{
    // A count of one is the cache's own reference. A texture still waiting in `sending_` has a
    // second and stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

} // namespace ax
