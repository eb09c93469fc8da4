#pragma once

#include "platform/engine/base/Data.h"

#include <string>

namespace ax {
class Sprite;
class Texture2D;
} // namespace ax

namespace spine {
class SkeletonAnimation;
}

/// The services that every screen uses.
class App
{
public:
    App() = delete;

    // Assets (AppAssets.cpp). Each is looked for as a loose file in the folder, then in the pack of the folder's name.
    // One that is in neither is logged as missing.

    /// Empty when there is none.
    static ax::Data getFileData(const std::string& folder, const std::string& name);
    /// The name may leave out ".png" or ".jpg". Never null: a missing picture is white.
    static ax::Texture2D* getTexture(const std::string& folder, const std::string& name);
    static ax::Sprite* createSprite(const std::string& folder, const std::string& name);
    /// From the name's ".json", ".atlas" and ".png" files. Null when one of the first two is missing or damaged.
    static spine::SkeletonAnimation* createSkeleton(const std::string& folder, const std::string& name);
    /// The same for a new node of a derived class.
    static bool loadSkeleton(spine::SkeletonAnimation& node, const std::string& folder, const std::string& name);

    /// The character that wears a player's own picture.
    static constexpr int kUploadedRoleId = 65281;
    static constexpr int kLastBuiltInRoleId = 20;
    /// How many of the built-in characters everyone may choose from; the server may change it.
    static inline int roleCount = 10;
    /// Maps any id to one that has a character: 0 to 20, or `kUploadedRoleId`.
    static int normalizeRoleId(int roleId);
};
