/*
 * Drives the static App class through a simulated Game and checks what reaches the outside: the
 * profile, files, opened addresses, sounds and nodes. Most state lies in static members of App,
 * which are not tied to the life of a Game, so tests set what they depend on and some clear it
 * again. Time passes when a test advances the game or waits for a condition.
 */
#include "dialogs/DialogMessage.h"
#include "foundation/Configuration.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Digest.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "support/game/Game.h"
#include "support/sound/Mp3.h"

using namespace testing;

namespace {

constexpr char kBuiltInUpdateUrl[] = "https://zelomar-mahjong.example/download/latest.htm";

} // namespace

TEST(App, KeepsItsDeviceIdAndSwitchesOverARestart)
{
    Game game;
    EXPECT_THAT(App::deviceId, MatchesRegex("[0-9a-f]{64}"));
    EXPECT_THAT(App::versionText, MatchesRegex("([0-9]+\\.){4}111"));
    EXPECT_EQ(game.profile().getString("DID"), App::deviceId);

    // The id is replaced in the profile alone, so finding it in App after the restart proves that
    // a stored id is read back and not worked out anew. Sound is left untouched to show that the
    // two switches are stored apart.
    game.profile().setString("DID", "from another machine");
    App::toggleMusic();
    game.restart();
    EXPECT_EQ(App::deviceId, "from another machine");
    EXPECT_FALSE(App::musicOn);
    EXPECT_TRUE(App::soundOn);
}

TEST(App, TakesTheRewardCountsFromAFreshProfileAtStartUp)
{
    // These are read before this test has a Game, so the values that differ below come from the
    // start-up with its fresh profile.
    EXPECT_EQ(SessionSettings::di.toInt(), 100);
    EXPECT_EQ(SessionSettings::tai.toInt(), 50);
    for (const CryptNum* count : {&App::change3Card, &App::baseFactor5x, &App::rewardNoAds})
        EXPECT_EQ(count->toInt(), 0);
    Game game;
    EXPECT_EQ(App::change3Card.toInt(), 1);
    EXPECT_EQ(App::baseFactor5x.toInt(), 4);
    EXPECT_EQ(App::rewardNoAds.toInt(), 5);
}

TEST(App, RemovesOnlyTemporaryFilesAtExit)
{
    Game game;
    // Each name is paired with whether it must survive. The folder cache_ds, where PictureCache
    // keeps its copies, is among those that stay, while s3 loses its file.
    const std::pair<const char*, bool> staysByName[] = {
        {"a.tmp", false},     {"~crop.jpg", false}, {"s3/voice.mp3", false},
        {"cache_ds/a", true}, {"cache/b", true},    {"settings.txt", true},
    };
    for (const auto& [name, stays] : staysByName)
        game.folder().write(name, "x");
    game.restart();
    for (const auto& [name, stays] : staysByName)
        EXPECT_EQ(ax::FileUtils::getInstance()->isFileExist(game.folder().path(name)), stays) << name;
}

TEST(App, UnmasksItsHiddenTextsWithTheHomeAddress)
{
    Game game;
    // The machine's name is hashed between two fixed texts. Changing either text would give every
    // machine without a stored id a different one.
    EXPECT_EQ(App::makeDeviceId("machine"), sha2Hex("tea-housemachinepaper-lamps"));
    // With no address set, the update page falls back on the built-in one.
    App::updateUrl.clear();
    App::openUpdatePage();
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre(kBuiltInUpdateUrl));
}

TEST(App, OpensOnlyUpdateAndAddressLinks)
{
    Game game;
    // Refused in turn: a prefix with nothing behind it, an address without a prefix, the word
    // without its colon, and an empty text.
    for (const char* text : {"url:", "https://example.org/", "update", ""})
        EXPECT_FALSE(App::openLink(text)) << text;

    EXPECT_TRUE(App::openLink("url:https://example.org/a"));
    EXPECT_TRUE(App::openLink("update:"));
    // The first address has no query, so the fields are joined with a question mark; the second
    // has one already and gets an ampersand. Whatever follows "update:" in the link makes no
    // difference to the address.
    for (const char* address : {"https://example.org/new", "https://example.org/new?from=game"}) {
        App::updateUrl = address;
        EXPECT_TRUE(App::openLink("update:anything"));
    }
    const std::string fields = "os=3&vc=111&v=" + App::versionText + "&exe=1";
    EXPECT_THAT(game.desktop().openedUrls,
                ElementsAre("https://example.org/a", kBuiltInUpdateUrl, "https://example.org/new?" + fields,
                            "https://example.org/new?from=game&" + fields));
}

TEST(App, NamesTheAddressOfAnUploadedPicture)
{
    Game game({.server = true});
    MemberState::userId = 7;
    const std::string base = game.server().baseUrl() + "api/picture";
    EXPECT_EQ(App::getPictureUrl(25), base + "?ud=25&did=" + App::deviceId);
    // An id of 0 stands for the member who is logged in, here 7.
    EXPECT_EQ(App::getPictureUrl(0), base + "?ud=7&did=" + App::deviceId);
    // Without a base address there is nothing to build on, and the result is empty, not a relative
    // address.
    App::baseUrls.clear();
    EXPECT_EQ(App::getPictureUrl(25), "");
}

TEST(App, PlaysThePlaylistInTurnForAsLongAsMusicIsOn)
{
    Game game;
    App::playSelect(true);
    // The playlist is still empty here, so the piece started by playSelect has to go on.
    App::playMusic(true);
    EXPECT_THAT(game.takeSounds(), ElementsAre("select"));
    EXPECT_TRUE(ax::AudioEngine::isActive(App::playingMusic())) << "an empty playlist stops nothing";

    // Tones of a twentieth of a second let the list run through and start over within a short
    // wait.
    const std::string tone = mp3Tone(440, 0.05f);
    App::playlist = {game.folder().write("a.mp3", tone), game.folder().write("b.mp3", tone)};
    App::playMusic(true);
    std::vector<std::string> heard;
    // Sounds are gathered over many rounds because each call yields what has been played so far
    // and not yet taken. The third one is "a" again, which shows the list going round.
    game.awaitUntil([&] {
        std::ranges::move(game.takeSounds(), std::back_inserter(heard));
        return heard.size() == 3;
    });
    EXPECT_THAT(heard, ElementsAre("a", "b", "a"));

    // The switch is set directly, without toggleMusic, so silence must come from the playlist
    // looking at it before the next piece. The wait ends at the 31st look, long enough for further
    // short tones to have started.
    App::musicOn = false;
    int frames = 0;
    game.awaitUntil([&] { return ++frames > 30; });
    EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST(App, PlaysInterfaceSoundsOnlyWhileSoundIsOn)
{
    Game game({.sounds = true});
    App::playSound(SOUNDID::Click);
    App::toggleSound();
    App::playSound(SOUNDID::DialogOpen);
    EXPECT_THAT(game.takeSounds(), ElementsAre("click"));
}

TEST(App, TheLoadingOverlayOutlastsASwitchOfScenes)
{
    Game game;
    App::showSceneLoading();
    const ax::Node* overlay = game.find("sceneLoading");
    BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::Lobby));
    game.awaitScene(SceneId::Lobby);
    // A second request while the overlay is up must find the one that came over from the old
    // scene. Comparing the pointers tells that apart from a new node of the same name.
    App::showSceneLoading();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(game.find("sceneLoading"), overlay);

    App::hideSceneLoading();
    game.waitUntilGone("sceneLoading", 0.6f);
}

TEST(App, AddsTheLinkButtonOfThePresentSceneOnly)
{
    Game game({.server = true});
    const ax::Data logo = App::getFileData("other", "logo.png");
    const std::string picture = game.server().server().serveFile("/logo.png", std::string(logo.text()));
    const auto link = [&](uint8_t scene, uint8_t kind, const std::string& url) {
        App::links.push_back({scene, static_cast<LinkEntry::Kind>(kind), picture, url, "Offer", {300, 200}, {220, 92}});
    };
    // The first number picks the scene. 0 matches none of the scenes entered below, and of the two
    // links for 4 the earlier one gets the button.
    link(0, 0, "https://example.org/none");
    link(4, 0, "https://example.org/plain");
    link(4, 0, "https://example.org/second");
    // The browser takes any kind that is neither a message box nor the featured page.
    link(8, 9, "https://example.org/unknown");

    App::createLinkButton(game.enter(BaseScene::create(SceneId::Lobby)));
    EXPECT_FALSE(game.find("link"));

    // The Lobby has no entry and so no button; these two scenes have one each. The click at (400,
    // 240) falls within the button of 220 by 92 placed at (300, 200).
    for (const SceneId scene : {SceneId::SelectConnect, SceneId::SelectSingle}) {
        App::createLinkButton(game.enter(BaseScene::create(scene)));
        game.awaitUntil([&] { return !game.server().server().requests("/logo.png").empty(); });
        game.click({400, 240});
    }
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre("https://example.org/plain", "https://example.org/unknown"));
    // Emptying the list while the button is on screen shows that its handler does not look into
    // App::links when clicked.
    App::links.clear();
    // Past the pause that follows a click.
    game.advance(1);
    game.click({400, 240});
    EXPECT_THAT(game.desktop().openedUrls, SizeIs(3)) << "a button shown keeps its own copy of the link";
}

TEST(App, ALinkButtonFollowsItsLinkOnceForADoubleClickAtAnyPace)
{
    // The browser takes any kind but the two that have names.
    for (const auto kind : {LinkEntry::Kind::MessageBox, LinkEntry::Kind{0}}) {
        // Each gap gets a fresh Game, so a dialog or an opened address from one round cannot be
        // counted in the next.
        for (const float gap : Journey::kDoubleClickGaps) {
            Game game({.server = true});
            const ax::Data logo = App::getFileData("other", "logo.png");
            const std::string picture = game.server().server().serveFile("/logo.png", std::string(logo.text()));
            App::links = {{4, kind, picture, "https://example.org/offer", "Offer", {300, 200}, {220, 92}}};
            BaseScene* scene = game.enter(BaseScene::create(SceneId::SelectConnect));
            App::createLinkButton(scene);
            game.awaitUntil([&] { return !game.server().server().requests("/logo.png").empty(); });
            game.clickRepeatedly(game.find("link"), 2, gap);
            game.advance(1);
            // A message box shows as a dialog and the other kind as an opened address. Adding both
            // counts and asking for 1 covers the two kinds with one check, and catches a second
            // reaction as well as a missing one.
            const auto shown = std::ranges::count_if(scene->getChildren(), [](const ax::Node* child) {
                const auto* dialog = dynamic_cast<const DialogMessage*>(child);
                return dialog && dialog->isShown();
            });
            EXPECT_EQ(static_cast<size_t>(shown) + game.desktop().openedUrls.size(), 1u)
                << "kind " << static_cast<int>(kind) << " at " << gap << " s";
            // The list is static and would otherwise outlast this Game.
            App::links.clear();
        }
    }
}
