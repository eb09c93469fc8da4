#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct UpdateOffer
{
    bool present = false;
    /// The player cannot log in without updating.
    bool forced = false;
    std::string message;
};

struct FeaturedPlayer
{
    /// The page opens by itself in the log-in scene.
    bool popup = false;
    /// Seconds before the page can be closed.
    int closeDelay = 0;
    std::string contentUrl;
    std::string buttonUrl;
    std::string text;
};

/// The luck assist of the offline rules.
struct LuckSettings
{
    int player = 15;
    int computer = 0;
    int minp = 0;
    int maxc = 0;
    int factorp = 11000;
    int factorc = 0;
};

/// A number that the server wants stored in the profile.
struct OfflineUpdateItem
{
    std::string key;
    int64_t value = 0;
};

/// What the start-up broadcast and the log-in reply say for this run only; what outlasts the run is in `App`.
struct RemoteSettings
{
    RemoteSettings() = delete;

    static inline UpdateOffer update;
    static inline FeaturedPlayer featured;
    static inline std::string wallpaperUrl;
    /// Up to five role ids, separated by commas, for the log-in panel.
    static inline std::string welcomeRoles;
    static inline std::string myIconUrl;
    static inline std::string myIconLink;
    /// The log-in scene has a button for the home page.
    static inline bool showMore = false;

    static inline std::string agreementUrl;
    static inline std::string privacyUrl;
    static inline std::string ruleUrl;

    static inline bool showRating = false;
    /// A bit for each month and week board: the low byte offline, the second byte online.
    static inline int weekMonthLeaderboards = 255;

    static inline LuckSettings luck;
    /// While a dealer has a longer streak than this, computers take no discard win from anyone else.
    static inline uint8_t streakLimit = 1;
    /// The offline record is uploaded after every so many hands.
    static inline int recordUploadInterval = 3;
    static inline std::vector<OfflineUpdateItem> offlineUpdates;
};
