#pragma once

#include "app/LinkEntry.h"
#include "foundation/core/CryptNum.h"
#include "platform/engine/base/Data.h"
#include "widgets/MarqueeMessage.h"

#include <string>
#include <vector>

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

    // The program and the device, as every web request names them. Set at start-up, before any other thread runs.

    static constexpr std::string_view edition = "Morwick";
    static constexpr int versionCode = 111;
    static inline std::string versionText;
    static inline uint8_t osCode = 0;
    static inline std::string osText;
    /// It is the credential of the log-in by code, so it is never logged.
    static inline std::string deviceId;
    static inline std::string refKey;
    /// The window's size in pixels at start-up.
    static inline int frameWidth = 0;
    static inline int frameHeight = 0;
    static inline std::vector<std::string> baseUrls;
    static inline std::vector<std::string> apiPaths;

    // What the start-up broadcast sets and the profile keeps for the next start.

    /// A set bit switches a feature off.
    static inline uint64_t functionMask = 0;
    static inline std::string ipCountry;
    static inline CryptNum change3Card = 1;
    static inline CryptNum baseFactor5x = 4;
    static inline CryptNum rewardNoAds = 5;
    /// Milliseconds between the checks that a game server is still there.
    static inline int keepAlive = 40000;
    /// The unanswered checks after which the connection is given up; 0 for never.
    static inline uint8_t keepAliveCount = 2;
    /// Seconds since 1970.
    static inline int64_t createTime = 0;
    /// Whether referrals are offered.
    static inline bool referrer = false;
    static inline std::string myReferrerId;
    /// Of the member who referred this one.
    static inline std::string referrerId;
    /// The days between two requests for a rating.
    static inline uint8_t ratingDay = 60;

    // What the start-up broadcast sets for this run; see also `RemoteSettings`.

    static inline std::string updateUrl;
    static inline std::vector<MarqueeMessage> marqueeItems;
    static inline std::vector<std::string> sayLines;
    static inline std::vector<LinkEntry> links;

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
