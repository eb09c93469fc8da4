#pragma once

#include "app/Feature.h"
#include "app/LinkEntry.h"
#include "app/SceneId.h"
#include "assets/SoundId.h"
#include "foundation/core/CryptNum.h"
#include "platform/engine/base/Data.h"
#include "widgets/MarqueeMessage.h"

#include <span>
#include <string>
#include <vector>

class BaseScene;
class CMarquee;
class Sound;
class XmlBroadcastHandler;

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

    // Start and end (App.cpp)

    /// Loads the configuration, the texts, the interface atlases and the profile's settings.
    static void init();
    /// Releases what `init` and the game have taken, and removes the temporary files.
    static void cleanup();
    /// A setting of "data.xml"; empty when there is none.
    static std::string getConfig(std::string_view key);
    static std::string makeDeviceId(std::string_view source);
    static void updateWindowTitle();

    // How the design lies in the window. The whole design is always shown, at its own proportions.

    static constexpr ax::Size designSize{1280, 720};
    /// The window fills the screen; read from the window's settings at start-up.
    static inline bool fullScreen = false;
    /// The content would be stretched towards the window's proportions. Never switched on.
    static inline bool extendedScreen = false;
    /// The scale of the design when the extended screen is on; otherwise 1.
    static inline float fitScale = 1;
    static inline float contentScale = 1;
    /// Where the visible design begins.
    static inline ax::Vec2 visibleOrigin;
    /// The splash leads to the offline menu, not to the log-in scene.
    static inline bool startOffline = false;

    /// Taps on the log-in scene's logo.
    static inline int logoTapCount = 0;
    /// Whether there have been enough of them to open the customer service's diagnostics.
    static bool diagnosticsUnlocked();

    // The interface language

    static constexpr uint8_t kNoLanguage = 255;
    /// One of `Language`'s three; before `init`, the command line's choice.
    static inline uint8_t language = kNoLanguage;
    /// Loads the texts of that language, or of the system's for another number, and sets `language`.
    static void loadLanguage(int index);
    /// Loads the pictures of `language` in place of the present ones.
    static void loadLocaleAtlas();
    /// Where a switch of language returns to.
    static inline MenuMode menuMode = MenuMode::Login;

    // The profile's settings

    static inline bool soundOn = true;
    static inline bool musicOn = true;
    static inline int roleIcon = 1;
    /// The seconds for which the download cache keeps an entry.
    static inline int cacheMaxAge = 259200;
    /// Milliseconds between two looks at a game server's messages.
    static inline int pollInterval = 50;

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
    static bool isEnabled(Feature feature) { return (functionMask & static_cast<uint64_t>(feature)) == 0; }
    static inline std::string ipCountry;
    /// 0 until `init` reads them from the profile, with the defaults 1, 4 and 5.
    static inline CryptNum change3Card;
    static inline CryptNum baseFactor5x;
    static inline CryptNum rewardNoAds;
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

    // The broadcast and the links (AppBroadcast.cpp, AppLinks.cpp)

    /// Applies and stores a good reply. In place of any other, it applies the last one stored.
    static void readBroadcast(bool answered, std::string_view body);
    /// Stores the reply and the settings that the handler has read from it.
    static void saveBroadcast(std::string_view reply, const XmlBroadcastHandler& handler);
    /// With the broadcast's messages or, when there are none, with the default one.
    static void fillMarquee(CMarquee* marquee);
    static void openUpdatePage();
    /// Opens a link that begins with "update:" or "url:"; false for any other text.
    static bool openLink(std::string_view text);
    /// Adds the picture button that the broadcast has set for the present scene, if any.
    static void createLinkButton(BaseScene* scene);
    /// The address of a member's uploaded picture at one of the web servers; 0 stands for the player. Empty without a
    /// web server.
    static std::string getPictureUrl(unsigned userId);
    /// The same at every web server, which is where a copy of it may have been cached.
    static std::vector<std::string> getPictureUrls(unsigned userId);

    // Music and interface sounds (AppSound.cpp)

    /// The music of the tables, in the order of playing.
    static inline std::vector<std::string> playlist;
    static Sound& interfaceSound();
    /// Stops the music and, when told to, plays the playlist's next track. With an empty playlist it does nothing.
    static void playMusic(bool play);
    /// Stops the music and, when told to, plays that of the menus.
    static void playSelect(bool play);
    /// The audio engine's id of the music that is playing; `ax::AudioEngine::INVALID_AUDIO_ID` for none.
    static int playingMusic();
    static void pauseMusic();
    static void resumeMusic();
    static void playSound(SOUNDID sound, bool loop = false);
    // Each turns its switch over and stores it. The caller starts or stops the music.
    static void toggleMusic();
    static void toggleSound();

    // The animation named "sceneLoading", which is drawn above every scene and outlasts a switch (AppLoading.cpp)

    static void showSceneLoading();
    static void hideSceneLoading();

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
    struct Preload
    {
        std::string name;
        /// Somewhere smaller than it is: it then comes with the smaller pictures that drawing it shrunk takes.
        bool drawnSmaller = false;
    };
    /// Has pictures decoded on a worker, for `getTexture` and the others to find in a few frames. Nothing is logged.
    static void preloadPictures(const std::string& folder, std::span<const Preload> pictures);
    /// While pictures that `preloadPictures` asked for are decoded or on their way to the GPU.
    static bool arePicturesArriving();

    /// The character that wears a player's own picture.
    static constexpr int kUploadedRoleId = 65281;
    static constexpr int kLastBuiltInRoleId = 20;
    /// How many of the built-in characters everyone may choose from; the server may change it.
    static inline int roleCount = 10;
    /// Maps any id to one that has a character: 0 to 20, or `kUploadedRoleId`.
    static int normalizeRoleId(int roleId);
};
