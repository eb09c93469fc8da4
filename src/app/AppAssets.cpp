/*
 * Finds files, pictures and skeletons by folder and name, first as loose files and then in the
 * folder's pack. The loaders share two helpers, one for raw data and one for textures, and log a
 * miss only after both places have been tried. Skeletons use both: raw data for the description
 * and the atlas, a texture for the picture. Preloading builds the same paths, so its cache keys
 * match those of a later lookup.
 */
#include "app/App.h"

#include "foundation/FilePack.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace {

// The empty ending comes first, so a name that already has its extension is found as it stands:
// "a.png" is tried before "a.png.png".
constexpr const char* kPictureEndings[] = {"", ".png", ".jpg"};

// "a.b.png" gives "a". A name without a dot comes back whole, because `npos` makes `substr` take
// everything.
std::string beforeFirstDot(const std::string& name)
{
    return name.substr(0, name.find('.'));
}

std::string beforeLastDot(const std::string& name)
{
    return name.substr(0, name.rfind('.'));
}

ax::Data findData(const std::string& folder, const std::string& name)
{
    const ax::FileUtils::Probing probing;
    ax::Data data = ax::FileUtils::getInstance()->getDataFromFile(folder + "/" + name);
    FilePack pack;
    // An empty loose file counts as absent. The pack is opened only in that case, since the first
    // test decides before `open` is called.
    if (!data.empty() || !pack.open(folder))
        return data;
    data = pack.getFileData(name);
    return data.empty() ? pack.getFileData(beforeFirstDot(name)) : data;
}

/// A pack is asked for the stem before it is for the name.
ax::Texture2D* findTexture(const std::string& folder, const std::string& name, const std::string& stem)
{
    const ax::FileUtils::Probing probing;
    const std::string path = folder + "/" + name;
    for (const char* ending : kPictureEndings) {
        if (ax::Texture2D* texture = ax::Director::getInstance()->getTextureCache()->addImage(path + ending))
            return texture;
    }
    FilePack pack;
    if (!pack.open(folder))
        return nullptr;
    ax::Texture2D* texture = pack.getTexture(stem);
    return texture ? texture : pack.getTexture(name);
}

ax::Texture2D* textureOrWhite(const std::string& folder, const std::string& name, const std::string& stem)
{
    if (ax::Texture2D* texture = findTexture(folder, name, stem))
        return texture;
    ax::logMissing("picture", folder + "/" + name);
    return getWhiteTexture();
}

} // namespace

ax::Data App::getFileData(const std::string& folder, const std::string& name)
{
    ax::Data data = findData(folder, name);
    if (data.empty() && ax::FileUtils::getInstance()->isPopupNotify())
        ax::logMissing("file", folder + "/" + name);
    return data;
}

ax::Texture2D* App::getTexture(const std::string& folder, const std::string& name)
{
    return textureOrWhite(folder, name, beforeLastDot(name));
}

ax::Sprite* App::createSprite(const std::string& folder, const std::string& name)
{
    // Cuts at the first dot where `getTexture` cuts at the last: for "a.b.png" the pack is asked
    // for "a" here and for "a.b" there.
    return ax::Sprite::createWithTexture(textureOrWhite(folder, name, beforeFirstDot(name)));
}

spine::SkeletonAnimation* App::createSkeleton(const std::string& folder, const std::string& name)
{
    auto* node = ax::autoreleased(new spine::SkeletonAnimation);
    return loadSkeleton(*node, folder, name) ? node : nullptr;
}

bool App::loadSkeleton(spine::SkeletonAnimation& node, const std::string& folder, const std::string& name)
{
    const ax::Data json = getFileData(folder, name + ".json");
    if (json.empty())
        return false;
    const ax::Data atlas = getFileData(folder, name + ".atlas");
    return !atlas.empty() && node.initWithData(json.text(), atlas.text(), getTexture(folder, name + ".png"));
}

/// Where `getTexture` looks, and under the same keys.
void App::preloadPictures(const std::string& folder, std::span<const Preload> pictures)
{
    const ax::FileUtils::Probing probing;
    ax::TextureCache& cache = *ax::Director::getInstance()->getTextureCache();
    FilePack pack;
    for (const auto& [name, drawnSmaller] : pictures) {
        const auto drawn = drawnSmaller ? ax::TextureCache::Drawn::Smaller : ax::TextureCache::Drawn::AtFullSize;
        const auto preloadFile = [&](const char* ending) {
            const std::string path = folder + "/" + name + ending;
            if (cache.getTextureForKey(path) || cache.isPreloading(path))
                return true;
            ax::Data file = ax::FileUtils::getInstance()->getDataFromFile(path);
            // Read before the move below gives the data away. Empty data goes to the cache too,
            // and the next ending is then tried.
            const bool found = !file.empty();
            cache.preloadImage(std::move(file), path, drawn);
            return found;
        };
        // The search stops at the first ending that is cached, on its way or found loose. Once
        // opened, the pack is reused for the remaining pictures.
        if (std::ranges::none_of(kPictureEndings, preloadFile) && (pack.isLoaded() || pack.open(folder)))
            pack.preloadPicture(beforeLastDot(name), drawn);
    }
}

bool App::arePicturesArriving()
{
    return ax::Director::getInstance()->getTextureCache()->arePreloadsArriving();
}

int App::normalizeRoleId(int roleId)
{
    if (roleId >= kUploadedRoleId)
        return kUploadedRoleId;
    if (roleId < 0)
        return 1;
    if (roleId <= kLastBuiltInRoleId)
        return roleId;
    // Ids from 21 to 65280 are folded into the characters on offer: with a `roleCount` of 10, 25
    // becomes 25 % 10 + 1 = 6. The clamp rules out a division by zero and keeps the result at 20
    // or below.
    return roleId % std::clamp(roleCount, 1, kLastBuiltInRoleId) + 1;
}
