/*
 * Fills an atlas in two steps: the handler reads the description, then the image becomes a texture
 * and the sprite server is bound to both. A load stops at the first step that fails and returns
 * false. Look-ups by name go to the sprite server, and where it has no answer they log the name
 * and hand out a blank sprite or the white texture.
 */
#include "assets/Texture.h"

#include "foundation/FilePack.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"

Texture atlasMisc;
Texture atlasSelect;
Texture atlasLocale;
Texture atlasUpload;
Texture atlasRole;
Texture atlasGameItem;
Texture atlasGameWord;

namespace {

ax::TextureCache& textureCache()
{
    return *ax::Director::getInstance()->getTextureCache();
}

ax::Texture2D* cacheImage(const ax::Data& image, std::string_view key)
{
    return image.empty() ? nullptr : textureCache().addImage(image.bytes(), key);
}

} // namespace

bool Texture::load(std::string_view name)
{
    clear();
    // "game/card" splits into the folder "game/" and "card.xml". Without a slash, `npos + 1` wraps
    // to 0 and the folder is empty.
    const std::string folder(name.substr(0, name.rfind('/') + 1));
    const std::string descriptionName = std::string(name.substr(folder.size())) + ".xml";

    if (FilePack pack; pack.open(name)) {
        // The description has to be read first, since it fills in `imagePath`. Once a pack opens,
        // a failure in it does not fall back to the loose files.
        return readDescription(pack.getFileData(descriptionName)) &&
               bind(cacheImage(pack.getFileData(handler_.imagePath), name));
    }
    return readDescription(ax::FileUtils::getInstance()->getDataFromFile(folder + descriptionName)) &&
           bind(textureCache().addImage(folder + handler_.imagePath));
}

bool Texture::loadFromData(const ax::Data& description, const ax::Data& image, std::string_view key)
{
    return !image.empty() && readDescription(description) && bind(cacheImage(image, key));
}

void Texture::clear()
{
    sprite_.detach();
    handler_ = {};
}

ax::Sprite* Texture::createSprite(std::string_view name) const
{
    if (ax::Sprite* sprite = sprite_.createSprite(name))
        return sprite;
    ax::logMissing("frame", name);
    return ax::Sprite::create();
}

ax::Texture2D* Texture::getTexture(std::string_view name, ax::Rect& rect, bool& rotated) const
{
    if (ax::Texture2D* texture = sprite_.getTexture(name, rect, rotated))
        return texture;
    ax::logMissing("frame", name);

    ax::Texture2D* white = getWhiteTexture();
    // After a load whose image failed there are frames but no texture, and the caller's values
    // stay untouched.
    if (sprite_.hasTexture() && !handler_.frames.empty()) {
        rect = {ax::Vec2::ZERO, white->getContentSize()};
        rotated = false;
    }
    return white;
}

bool Texture::readDescription(const ax::Data& description)
{
    return !description.empty() && handler_.parse(description.text());
}

bool Texture::bind(ax::Texture2D* texture)
{
    // Binds even a null texture: `findFrame` then finds nothing, whatever frames were read.
    sprite_.attach(&handler_, texture);
    return texture != nullptr;
}
