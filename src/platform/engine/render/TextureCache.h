#pragma once

#include "platform/engine/render/Texture2D.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ax {

/// Keeps textures by key, so that a picture is loaded once. The director's; main thread only.
/// Every `addImage` answers with the texture that is already under the key, if there is one, and null on failure.
class TextureCache
{
public:
    using Callback = std::function<void(Texture2D*, std::string callbackKey)>;

    /// The path is the key.
    Texture2D* addImage(std::string_view path);
    Texture2D* addImage(const Image* image, std::string_view key);
    /// From the bytes of a picture file.
    Texture2D* addImage(std::span<const uint8_t> file, std::string_view key);
    /// Copies RGBA8 pixels with straight alpha and prepares them on a worker. The callback runs on the main thread:
    /// at once when the key is known or there are no pixels, otherwise in a later frame.
    void addImageAsync(std::string_view key, const void* rgbaPixels, const Size& size, Callback callback,
                       std::string_view callbackKey);

    Texture2D* getTextureForKey(std::string_view key) const;
    size_t getTextureCount() const { return textures_.size(); }
    void removeTextureForKey(std::string_view key);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures() { textures_.clear(); }

private:
    Texture2D* keep(std::string_view key, RefPtr<Texture2D> texture);

    std::map<std::string, RefPtr<Texture2D>, std::less<>> textures_;
};

} // namespace ax
