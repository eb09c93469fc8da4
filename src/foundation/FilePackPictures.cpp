/*
 * Turns pack entries into images and cached textures. Each request first resolves the name to an
 * entry of the index, and the pack's full path plus that entry forms the texture's cache key.
 * Loading at once and preloading build the same key, which is how a preloaded picture is found
 * later. The white texture goes through the same cache under a fixed key.
 */
#include "foundation/FilePack.h"

#include "foundation/core/Text.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr std::string_view kWhiteTextureKey = "/AX_2x2_white_image";

ax::TextureCache& textures()
{
    return *ax::Director::getInstance()->getTextureCache();
}

} // namespace

std::string FilePack::findPicture(std::string_view name) const
{
    // "Logo" is tried as "logo", "logo.png" and "logo.jpg", in that order. An entry of size zero
    // does not end the search.
    for (const char* extension : {"", ".png", ".jpg"}) {
        const auto found = index_.find(toLowerCopy(name) + extension);
        if (found != index_.end() && found->second.size > 0)
            return found->first;
    }
    return {};
}

ax::RefPtr<ax::Image> FilePack::getImage(std::string_view name) const
{
    const ax::Data file = getFileData(findPicture(name));
    const auto image = ax::makeRef<ax::Image>();
    return !file.empty() && image->initWithImageData(file.bytes()) ? image : nullptr;
}

ax::Texture2D* FilePack::getTexture(std::string_view name) const
{
    const std::string entry = findPicture(name);
    if (entry.empty())
        return nullptr;
    const std::string key = path_ + "/" + entry;
    if (ax::Texture2D* known = textures().getTextureForKey(key))
        return known;
    // The entry is already a full index name, so the search inside getImage matches it without an
    // extension.
    const auto image = getImage(entry);
    return image ? textures().addImage(image, key) : nullptr;
}

void FilePack::preloadPicture(std::string_view name, ax::TextureCache::Drawn drawn) const
{
    const std::string entry = findPicture(name);
    // When no entry is found nothing is queued, and the callback is not handed on.
    if (!entry.empty())
        textures().preloadImage(getFileData(entry), path_ + "/" + entry, drawn);
}

ax::Texture2D* FilePack::getTextureWithSize(std::string_view name, ax::Size* size) const
{
    // The size is written in either case, so the pointer must not be null.
    ax::Texture2D* texture = getTexture(name);
    *size = texture ? texture->getContentSize() : ax::Size();
    return texture;
}

ax::Texture2D* getWhiteTexture()
{
    if (ax::Texture2D* known = textures().getTextureForKey(kWhiteTextureKey))
        return known;
    const auto image = ax::makeRef<ax::Image>();
    image->initWithSize(2, 2);
    // Every byte at its maximum makes all four pixels opaque white.
    std::ranges::fill(image->getData(), 0xFF);
    return textures().addImage(image, kWhiteTextureKey);
}
