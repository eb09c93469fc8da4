// The command line, the window's settings, the splash and the switch of language.

#include "app/SceneSplash.h"
#include "app/SceneSwitchLanguage.h"
#include "app/Switches.h"
#include "app/WindowSettings.h"
#include "assets/Texture.h"
#include "dialogs/DialogAgreement.h"
#include "foundation/Configuration.h"
#include "foundation/core/CryptTimer.h"
#include "foundation/core/Function.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Sprite.h"
#include "support/game/Game.h"
#include "widgets/CMarquee.h"

#include <filesystem>

using namespace testing;
using standin::resultXml;

namespace {

// The text goes in unescaped, so it must not contain XML markup of its own.
std::string marqueeXml(const std::string& text)
{
    return "<marquee><text>" + text + "</text></marquee>";
}

/// Runs the splash until it has read the broadcast.
void runSplash(Game& game)
{
    SceneSplash* splash = SceneSplash::create();
    game.show(splash);
    splash->joinLoader();
    game.awaitReplies();
}

std::vector<std::string> marqueeTexts()
{
    std::vector<std::string> texts;
    texts.reserve(std::size(App::marqueeItems));
    for (const MarqueeMessage& message : App::marqueeItems)
        texts.push_back(message.text);
    return texts;
}

} // namespace

TEST(Switches, CountWhereverTheyOccur)
{
    const auto parse = [](std::vector<const char*> arguments) { return Switches::parse(arguments); };
    // The fields are, in order, what /multiapp sets, what /offline sets, and the language number.
    EXPECT_THAT(parse({}), FieldsAre(false, false, App::kNoLanguage));
    // The switch is found in the middle of an argument too, and the later one wins: "x/l=0x" gives
    // 0 in place of 1, and the letter after the digit is ignored.
    EXPECT_THAT(parse({"/l=1", "x/l=0x"}), FieldsAre(false, false, 0));
    EXPECT_THAT(parse({"/offline", "/l=2"}), FieldsAre(false, true, 2));
    // Together with /multiapp the language number is dropped, although /l=2 was given.
    EXPECT_THAT(parse({"/l=2", "/multiapp"}), FieldsAre(true, false, App::kNoLanguage));
}

TEST(WindowSettings, GiveAWideWindowOfAtLeastTheMinimum)
{
    // A width of 1000 gives a height of 1000 * 9 / 16 = 562.5, cut to 562. Unusable numbers end at
    // the minimum of 800 by 450, huge ones at 16384 by 9216. In the case with several heights, 900
    // counts in spite of its small letter and blanks, "450=450" does not replace it, and the width
    // follows as 900 * 16 / 9 = 1600.
    const std::pair<const char*, ax::Size> cases[] = {
        {"Width=1000\nHeight=1000", {1000, 562}},
        {"Width=1280\nHeight=1000", {1280, 720}},
        {"Width=1920\r\nHeight=1080\r\n", {1920, 1080}},
        {"Width=100\nHeight=100", {800, 450}},
        {"Width=x\nHeight=-5", {800, 450}},
        {"Height=500\n height =\t900 \nHeight=450=450\nDepth=3", {1600, 900}},
        {"Width=2000000000\nHeight=2000000000", {16384, 9216}},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(WindowSettings::parse(text).size, size) << text;
    EXPECT_TRUE(WindowSettings::parse("fullscreen=1").fullScreen);
    // The name may be written in capitals or not, but the value 2 does not switch full screen on.
    EXPECT_FALSE(WindowSettings::parse("FullScreen=2").fullScreen);
}

TEST(WindowSettings, WithoutAWindowThePlayerIsToldWhereAnotherBuildIs)
{
    Game game;
    // As long as no address is configured, the message is the plain driver text without the
    // download lines.
    EXPECT_EQ(AppDelegate::noWindowMessage(), ax::loadResourceString(ax::kGraphicsDriverString));
    Configuration::set(Configuration::kOpenGl33BuildUrl, "https://example.org/opengl33");
    EXPECT_THAT(AppDelegate::noWindowMessage(),
                EndsWith("\nOr download the special build for OpenGL 3.3:\nhttps://example.org/opengl33"));
}

TEST(WindowSettings, AreStoredHalfASecondAfterTheLastChange)
{
    Game game;
    game.application().applicationWindowChanged({});
    game.advance(0.3f);
    game.application().applicationWindowChanged({});
    game.advance(0.4f);
    // By now 0.7 seconds have passed since the first change but 0.4 since the second, so the
    // second must have started the wait anew. The next step makes it 0.55, and the file is there.
    EXPECT_FALSE(WindowSettings::load());
    game.advance(0.15f);
    EXPECT_TRUE(WindowSettings::load());
}

TEST(Splash, LastsThreeSecondsAndLeadsToTheLoginOrTheOfflineMenu)
{
    for (const bool offline : {false, true}) {
        Game game;
        App::startOffline = offline;
        SceneSplash* splash = SceneSplash::create();
        game.show(splash);
        splash->joinLoader();
        game.advance(2.9f);
        // At 2.9 seconds the splash still stands; 0.2 more take it past the three seconds.
        EXPECT_FALSE(game.director().isSwitchingScenes());
        EXPECT_TRUE(game.find("sceneLoading"));
        EXPECT_THAT(App::playlist, UnorderedElementsAre(EndsWith("/moon.mp3"), EndsWith("/ferry.mp3")));
        game.screenshot("splash");

        game.advance(0.2f);
        EXPECT_TRUE(game.director().isSwitchingScenes());
        // The id is already that of the next scene while the switch is still running.
        EXPECT_EQ(BaseScene::currentSceneId, offline ? SceneId::SelectSingle : SceneId::Welcome);
    }
}

TEST(Splash, StartsWithEmptyTextsWhenThereAreNoLanguageFiles)
{
    auto& files = *ax::FileUtils::getInstance();
    const std::filesystem::path shipped = files.getDefaultResourceRootPath();
    const TempFolder resources;
    // Links everything but the language folder into a temporary folder, which then serves as the
    // resource root.
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() != "language")
            std::filesystem::create_symlink(entry.path(), resources.path(entry.path().filename().string()));
    }
    files.setDefaultResourceRootPath(resources.path());

    {
        Game game({.language = Language::kSimplifiedChinese});
        EXPECT_EQ(localized("app_name"), "");
        // Simplified Chinese was asked for, but without its file the game settles on English.
        EXPECT_EQ(App::language, Language::kEnglish);
        runSplash(game);
        game.advance(3.1f);
        EXPECT_TRUE(game.director().isSwitchingScenes());
        EXPECT_EQ(BaseScene::currentSceneId, SceneId::Welcome);
        // The log-in scene opens the terms, which have no texts either.
        game.waitForDialog<DialogAgreement>();
        EXPECT_THAT(game.takeMisses(), IsSupersetOf({HasSubstr("app_name"), HasSubstr("agreement_user")}));
    }
    // The file utilities are shared by the whole process, so later tests would otherwise look for
    // resources in the temporary folder. The inner block ends the game before the path changes
    // back.
    files.setDefaultResourceRootPath(shipped.string());
}

TEST(Splash, WaitsForTheBroadcastAndLeavesItsNoticesToTheNextScene)
{
    Game game({.server = true});
    game.server().answer("U01", resultXml("<notice><title>News</title><content>Tea is served</content></notice>"));
    game.server().holdBack("U01");
    game.show(SceneSplash::create());
    game.awaitUntil([&] { return !game.server().calls("U01").empty(); });
    // Far more than the usual three seconds, to show that the unanswered request is what holds the
    // splash.
    game.advance(10);
    EXPECT_FALSE(game.director().isSwitchingScenes());

    game.awaitUntil([&] {
        game.server().server().releaseDelayed();
        return !noticeQueue.empty();
    });
    // This event asks for the next notice. The splash must leave it alone, so the queue still has
    // its one entry below.
    game.scene()->postEventMessage({EventCode::ShowNextMessage});
    game.advance(1.4f);
    EXPECT_FALSE(game.director().isSwitchingScenes());
    EXPECT_THAT(noticeQueue, SizeIs(1));
    // Counted from the reply, the splash stays for another 1.4 to 1.6 seconds, although its three
    // seconds were long over.
    game.advance(0.2f);
    EXPECT_TRUE(game.director().isSwitchingScenes());
}

TEST(Splash, FallsBackOnTheLastGoodBroadcastWithoutItsTime)
{
    Game game({.server = true});
    const std::string time = standin::xmlElement("time", std::to_string(Function::nowSeconds() - 5000));
    game.server().answer("U01", resultXml(time + marqueeXml("Welcome back") + "<function data='32'/>" +
                                          "<setting type='8' name='sy24'>75</setting>"));
    runSplash(game);
    const std::vector<std::string> sent = marqueeTexts();
    EXPECT_THAT(sent, Contains("Welcome back"));
    // The broadcast's time lies 5000 seconds in the past. The offset may be a little larger, as
    // the clock runs on while the reply is on its way.
    EXPECT_GE(serverTimeOffset, 5000);

    // A refused reply, a reply cut off in the middle, and no server at all. The last one has to
    // stay last, because the server is not started again.
    const std::function<void()> faults[] = {
        [&] { game.server().answer("U01", resultXml(marqueeXml("Error") + "<function data='1'/>", -1)); },
        [&] { game.server().answer("U01", "<result code='100'><marquee>"); },
        [&] { game.server().server().stop(); },
    };
    for (const auto& breakServer : faults) {
        breakServer();
        game.restart();
        EXPECT_FALSE(App::isEnabled(Feature::Payment));
        // The restart alone brings back the stored interval, before a splash has asked the server
        // again.
        EXPECT_EQ(App::pollInterval, 75);
        runSplash(game);
        EXPECT_EQ(marqueeTexts(), sent);
        EXPECT_TRUE(App::isEnabled(Feature::AccountLogin));
        // A stored time says nothing about the present, so the offset must not be worked out from
        // it.
        EXPECT_EQ(serverTimeOffset, 0);
    }

    game.enter(BaseScene::create(SceneId::None));
    CMarquee* ticker = game.add(CMarquee::create({0, 0, 1200, 40}, false));
    App::fillMarquee(ticker);
    ticker->start();
    // The ticker shows its texts one after another, so the wait goes on until the stored one has
    // its turn.
    game.waitUntil([&] { return Matches(Contains("Welcome back"))(game.texts(ticker)); });
}

TEST(SwitchLanguage, ReloadsTextsPicturesAndTheBroadcastAndReturnsToItsMenu)
{
    Game game({.server = true});
    // The reply depends on the language of the request, so the text shows in which language the
    // broadcast was fetched again.
    game.server().answer("U01", [](const standin::ApiCall& call) {
        return resultXml(standin::xmlElement("saytext", call.translated("繁", "简", "En")));
    });
    App::sayLines = {"En"};
    // Holding on to the English texture keeps its address in use. A new texture could otherwise
    // get the same address, and the comparison of pointers below would mean nothing.
    const ax::RefPtr<ax::Texture2D> englishPictures = atlasLocale.createSprite("btnoka")->getTexture();

    SceneSwitchLanguage::start(game.scene(), MenuMode::Offline, Language::kSimplifiedChinese);
    game.awaitUntil([] { return BaseScene::currentSceneId == SceneId::SelectSingle; });
    EXPECT_EQ(localized("app_name"), "泽洛玛麻将");
    EXPECT_THAT(App::sayLines, ElementsAre("简"));
    EXPECT_NE(atlasLocale.createSprite("btnoka")->getTexture(), englishPictures);

    game.restart();
    EXPECT_EQ(App::language, Language::kSimplifiedChinese) << "the choice holds over the command line's";
}
