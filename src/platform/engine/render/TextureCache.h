#pragma once

#include "platform/engine/base/Data.h"
#include "platform/engine/render/Texture2D.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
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
    /// Where a picture is drawn: the smaller pictures that drawing it shrunk takes cost nearly a third more memory.
    enum class Drawn { AtFullSize, Smaller };
    /// Decodes the bytes of a picture file on a worker, with its smaller pictures if it is drawn smaller, and keeps it
    /// under the key in a later frame, unless an `addImage` has put one there first; it then goes to the GPU over the
    /// next frames. For a picture that is to be shown soon: its first showing then decodes and sends nothing. A file
    /// that is no picture leaves the key free.
    void preloadImage(Data file, std::string_view key, Drawn drawn);
    /// While it is decoded.
    bool isPreloading(std::string_view key) const { return preloading_.contains(key); }
    /// While a preloaded picture is decoded or on its way to the GPU: one shown now would cost its frame that work.
    bool arePreloadsArriving() const { return !preloading_.empty() || !sending_.empty(); }

    Texture2D* getTextureForKey(std::string_view key) const;
    size_t getTextureCount() const { return textures_.size(); }
    void removeTextureForKey(std::string_view key);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures()
    {
        textures_.clear();
        preloading_.clear();
        sending_.clear();
    }

private:
    /// What a software driver takes a few milliseconds over.
    static constexpr size_t kBytesSentInAFrame = 4 << 20;

    Texture2D* keep(std::string_view key, RefPtr<Texture2D> texture);
    /// One part a frame, of one picture after the other.
    void send(RefPtr<Texture2D> texture);
    void sendNextPart();
    /// Once the decoded copies are freed.
    static void returnFreedMemory();

    std::map<std::string, RefPtr<Texture2D>, std::less<>> textures_;
    std::set<std::string, std::less<>> preloading_;
    std::deque<RefPtr<Texture2D>> sending_;
};

} // namespace ax
