#pragma once

#include "platform/engine/base/Data.h"
#include "platform/engine/base/RefPtr.h"
#include "platform/engine/render/TextureCache.h"

#include <map>
#include <string>

namespace ax {
class Image;
class Texture2D;
struct Size;
} // namespace ax

/// A read-only file of named entries behind a scrambled index, held in memory while it is open. Names are matched
/// in any letter case. tools/filepack.py writes packs and describes their layout.
class FilePack
{
public:
    /// One entry of a pack; empty when either is missing.
    static ax::Data readFile(std::string_view packPath, std::string_view name);

    /// False for a missing or damaged pack, a folder, and without the scrambler's tables. A miss is not logged.
    bool open(std::string_view path);
    void close();
    bool isLoaded() const { return !file_.empty(); }

    /// Empty when the entry is missing or damaged.
    ax::Data getFileData(std::string_view name) const;

    // These also try the name with ".png" and ".jpg", and give null for an entry that is missing or no picture.

    ax::RefPtr<ax::Image> getImage(std::string_view name) const;
    /// From the director's texture cache.
    ax::Texture2D* getTexture(std::string_view name) const;
    /// Also gives the size in pixels, or 0 x 0.
    ax::Texture2D* getTextureWithSize(std::string_view name, ax::Size* size) const;
    /// Has the picture decoded on a worker, for `getTexture` to find in a few frames.
    void preloadPicture(std::string_view name, ax::TextureCache::Drawn drawn) const;

private:
    struct Extent
    {
        int64_t offset;
        int64_t size;
    };

    bool readIndex();
    /// The entry's name in the index, or empty.
    std::string findPicture(std::string_view name) const;

    std::string path_;
    ax::Data file_;
    std::map<std::string, Extent> index_;
};

/// The 2 x 2 white texture that stands in for a missing picture.
ax::Texture2D* getWhiteTexture();
