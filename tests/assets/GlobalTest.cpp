/*
 * Drives the Global helpers inside a running game and judges them by the nodes, pixels and server
 * requests that follow. The helpers depend on global state such as the clock, the texts and the
 * wallpaper address, so a test sets that state first, calls the helper, and then advances or
 * awaits the game until the result shows. The fixture loads the atlases before each test and
 * clears the shared state afterwards. The parameterised suite at the end reuses the fixture to
 * take screenshots of the bubble and the opening in three languages.
 */
#include "assets/Global.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "assets/SpineRole.h"
#include "assets/Texture.h"
#include "assets/UploadRole.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "net/HttpData.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/render/ClippingNode.h"
#include "platform/engine/render/LayerColor.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/ScrollView.h"
#include "standin/WebServer.h"
#include "support/foundation/FreshInstall.h"
#include "support/journey/Journey.h"
#include "widgets/pictures/PictureFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>

using namespace ax;

namespace {

void setLocalTime(int hour, int minute)
{
    // The month stays zero, so the moment falls on 15 January 2025. The -1 lets mktime work out
    // daylight saving for the machine's own zone, which keeps the hour as given wherever the test
    // runs.
    std::tm time{.tm_min = minute, .tm_hour = hour, .tm_mday = 15, .tm_year = 125, .tm_isdst = -1};
    Clock::setEpochMillis(int64_t{std::mktime(&time)} * 1000);
}

bool isWallpaper(const Node* node, const std::string& file)
{
    // A null node fails the cast and gives false. Textures are compared by address, which relies
    // on App handing out one shared texture for a file.
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->getTexture() == App::getTexture("bg", file);
}

class GlobalTest : public testing::Test
{
protected:
    GlobalTest()
    {
        EXPECT_TRUE(atlasMisc.load("misc"));
        EXPECT_TRUE(atlasLocale.load("locale0"));
        EXPECT_TRUE(atlasUpload.load("upload"));
    }

    // The body runs before the members are destroyed, so the atlases are emptied while the game
    // still exists. The address and the texts are globals and would otherwise carry over into the
    // next test.
    ~GlobalTest() override
    {
        for (Texture* atlas : {&atlasMisc, &atlasLocale, &atlasUpload})
            atlas->clear();
        RemoteSettings::wallpaperUrl.clear();
        App::sayLines.clear();
    }

    Node* addStage()
    {
        // The stage is 420 wide and stays at the origin, so its middle is x = 210, where the tests
        // tap the character.
        Node* stage = game.add(Node::create());
        stage->setContentSize(420, 100);
        return stage;
    }

    // Members are destroyed in reverse order, so the server is still there while the game shuts
    // down.
    standin::WebServer server;
    FreshInstall install;
    Journey game;
};

} // namespace

TEST_F(GlobalTest, TheWallpaperFollowsTheHour)
{
    // The times sit on both sides of a change: 5:59 still has picture 3, 6:00 has 1, 15:59 still
    // has 1, 16:00 has 2, 19:59 still has 2 and 20:00 has 3. The flag chooses the bgs series over
    // the bg one.
    const std::tuple<int, int, bool, const char*> cases[] = {{5, 59, false, "bg3.jpg"},  {6, 0, false, "bg1.jpg"},
                                                             {15, 59, true, "bgs1.jpg"}, {16, 0, false, "bg2.jpg"},
                                                             {19, 59, true, "bgs2.jpg"}, {20, 0, true, "bgs3.jpg"}};
    for (const auto& [hour, minute, alternate, file] : cases) {
        setLocalTime(hour, minute);
        const Node* wallpaper = Global::createWallpaper(game.scene(), alternate);
        EXPECT_TRUE(isWallpaper(wallpaper, file)) << file;
        EXPECT_EQ(wallpaper->getBoundingBox(), Rect(0, 0, 1280, 720));
    }
}

TEST_F(GlobalTest, TheServersWallpaperIsShownAndAFailingOneIsGivenUp)
{
    setLocalTime(12, 0);
    RemoteSettings::wallpaperUrl = server.serveFile("/blue", stillFile("blue"));
    Node* remote = Global::createWallpaper(game.scene(), true);
    game.awaitUntil([&] { return remote->getChildrenCount() == 2; });
    EXPECT_EQ(game.pixel({2, 2}), Color4B::BLUE);
    // Clears the way for the next wallpaper, which is looked up below as the scene's first and
    // only child.
    remote->removeFromParent();

    RemoteSettings::wallpaperUrl = server.serveFile("/garbage", "<html>");
    Global::createWallpaper(game.scene(), true);
    // The flag asked for the bgs series, yet a failed download ends in bg1.jpg, the plain picture
    // for noon.
    game.awaitUntil([&] { return isWallpaper(game.scene()->getChildren()[0], "bg1.jpg"); });
    EXPECT_EQ(game.scene()->getChildrenCount(), 1u);
    // The failure is remembered: this call gets a local picture at once, and the bad address keeps
    // its single request.
    EXPECT_TRUE(isWallpaper(Global::createWallpaper(game.scene(), true), "bgs1.jpg"));
    EXPECT_EQ(server.requests("/garbage").size(), 1u);
}

TEST_F(GlobalTest, TheOpeningOutlivesASceneSwitchAndIsGoneSoonAfterHiding)
{
    // Hiding an opening that was never shown must do no harm.
    Global::createLoading(false);
    Global::createLoading(true);
    // The opening hangs on the director's notification node, outside the scene tree, which is how
    // it survives the switch below.
    const Node* opening = game.director().getNotificationNode();
    game.waitUntil([&] { return opening->getChildByName("label"); });
    game.show(Scene::create());
    game.advance(5);
    ASSERT_EQ(game.director().getNotificationNode(), opening);

    // Hiding removes the label at once but keeps the node for a while: it is still there after 2.4
    // seconds and gone after 2.6. From then on the old pointer must not be followed.
    Global::createLoading(false);
    EXPECT_EQ(opening->getChildByName("label"), nullptr);
    game.advance(2.4f);
    EXPECT_EQ(game.director().getNotificationNode(), opening);
    game.advance(0.2f);
    EXPECT_EQ(game.director().getNotificationNode(), nullptr);
}

TEST_F(GlobalTest, TheBubbleSaysItsTextsAndOffersTheStickersEveryThirdTime)
{
    // Nothing has been set up yet, neither texts nor a character, so the caller gets null instead
    // of a bubble.
    EXPECT_EQ(Global::createSayDialog(game.scene()), nullptr);
    Configuration::set(Configuration::kStickerUrl, "https://stickers.example/set");
    App::sayLines = {localized("saydialog_1"), localized("saydialog_2"), localized("saydialog_3")};
    Global::createWallpaper(game.scene(), false);
    Global::createStageRole(addStage(), 2);
    EXPECT_NE(Global::createSayDialog(game.scene()), nullptr);
    // A second request while the bubble stands gives null, so callers must expect that result.
    EXPECT_EQ(Global::createSayDialog(game.scene()), nullptr);

    game.advance(3);
    constexpr int kButton = -1;
    // The button takes the fourth showing and the seventh. It does not use up a text: after 0 and
    // 1 comes the button, and then 2 follows as if nothing had come between.
    for (const int line : {0, 1, 2, kButton, 0, 1, kButton, 2}) {
        const Label* text = game.find<Label>("saydialog/text");
        EXPECT_EQ(text ? text->getString() : "", line == kButton ? "" : App::sayLines[line]);
        EXPECT_EQ(game.find("saydialog/line") == nullptr, line == kButton);
        // The sticker button opens its page once for a double click at the desktop's pace.
        game.clickRepeatedly(Vec2(214, 515), line == kButton ? 2 : 1, 0.35f);
        game.advance(6.5f);
    }
    // Two button turns with a double click each make four clicks, but only two pages.
    EXPECT_THAT(game.desktop().openedUrls,
                testing::AllOf(testing::SizeIs(2), testing::Each("https://stickers.example/set")));

    // The bubble keeps running for further showings with its list emptied under it, so it must not
    // rely on the number of texts it started with.
    App::sayLines.clear();
    game.advance(20);
}

TEST_F(GlobalTest, ABuiltInCharacterBearsEightTapsThenShowsAMoodAndIdlesAgain)
{
    Node* stage = addStage();
    for (const int roleId : {0, 15}) {
        // The first pass finds no role to remove. On the second, this destroys the role that the
        // previous lambda points to, so a new lambda is made for each role.
        stage->removeChildByName("role");
        const auto* role = dynamic_cast<SpineRole*>(Global::createStageRole(stage, roleId));
        ASSERT_NE(role, nullptr);
        const auto mood = [role] { return role->getCurrent()->getAnimation().name; };
        for (int tap = 1; tap <= 10; ++tap) {
            game.click(Vec2(210, 200));
            // Taps 1 to 8 play "Tap", the ninth plays some other mood, and the tenth is "Tap"
            // again because the count has started over.
            EXPECT_EQ(mood() == "Tap", tap != 9) << tap;
            EXPECT_NE(mood(), "Normal");
            game.waitUntil([&] { return mood() == "Normal"; }, 5);
        }
    }
}

TEST_F(GlobalTest, TheUploadedCharacterIsTappedLikewise)
{
    const Node* role = Global::createStageRole(addStage(), App::kUploadedRoleId);
    for (int tap = 1; tap <= 9; ++tap) {
        game.click(Vec2(210, 200));
        EXPECT_EQ(game.find("role/bodynormal"), nullptr);
        // The tap count is kept in the node's user value and wraps at nine: it reads 1 to 8, then
        // 0.
        EXPECT_EQ(role->getUserValue().asInt(), tap % 9);
        game.waitFor("role/bodynormal", 10);
    }
}

TEST_F(GlobalTest, TheUploadedCharacterWearsThePlayersPictureAsAFace)
{
    HttpData::init();
    App::baseUrls = {server.url()};
    server.serveFile("/api/picture", stillFile("lime"));
    // Makes sure the picture's address leads to the local server before the character asks for it.
    ASSERT_THAT(App::getPictureUrl(0), testing::StartsWith(server.url("/api/picture?")));

    EXPECT_NE(dynamic_cast<UploadRole*>(Global::createStageRole(addStage(), App::kUploadedRoleId)), nullptr);
    const Node* picture = game.find("role/picture");
    // The picture node exists from the start and gains its one child when the download has
    // arrived.
    game.awaitUntil([&] { return picture->getChildrenCount() == 1; });
    EXPECT_EQ(game.pixel(Journey::centerOf(picture)), Color4B::GREEN);
    EXPECT_EQ(server.requests("/api/picture").size(), 1u);
}

TEST_F(GlobalTest, AWrappedScrollViewShowsInItsOwnPlaceOnly)
{
    auto* view = extension::ScrollView::create({200, 100});
    view->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    view->setPosition(400, 300);
    // A colour layer made without a size fills the whole window, so without clipping it would
    // spill far beyond the view.
    view->getContainer()->addChild(LayerColor::create(Color4B::RED));
    game.add(Global::clipScrollView(view));
    // The view is 200 by 100 around (400, 300), so it covers x 300 to 500 and y 250 to 350. The
    // probes lie two units inside or outside those edges.
    EXPECT_EQ(game.pixel({302, 252}), Color4B::RED);
    EXPECT_EQ(game.pixel({498, 348}), Color4B::RED);
    EXPECT_NE(game.pixel({502, 348}), Color4B::RED);
    EXPECT_NE(game.pixel({498, 352}), Color4B::RED);
}

namespace {

/// The helpers' texts and the sticker button come in the player's language.
class GlobalLooks : public GlobalTest, public testing::WithParamInterface<uint8_t>
{
protected:
    // The base constructor has already loaded locale0, so the locale atlas is loaded again here
    // once the language is known.
    GlobalLooks()
    {
        App::loadLanguage(GetParam());
        App::loadLocaleAtlas();
    }

    ~GlobalLooks() override { Language::release(); }

    // The language number ends the name, so the languages do not overwrite each other's pictures.
    void shoot(const char* name) { game.screenshot(fmt::format("{}-{}", name, GetParam())); }
};

} // namespace

TEST_P(GlobalLooks, TheBubbleItsStickerButtonAndTheOpening)
{
    setLocalTime(12, 0);
    App::sayLines = {localized("saydialog_1"), localized("saydialog_2"), localized("saydialog_3")};
    Global::createWallpaper(game.scene(), false);
    Global::createStageRole(addStage(), 2);
    Global::createSayDialog(game.scene());
    game.advance(3);
    shoot("speech-bubble");
    // The fourth showing offers the stickers instead of a text.
    game.advance(3 * 7);
    const Node* button = game.find("saydialog/button");
    ASSERT_TRUE(button && button->isVisible());
    shoot("speech-bubble-stickers");
    App::sayLines.clear();

    Global::createLoading(true);
    const Node* opening = game.director().getNotificationNode();
    game.waitUntil([&] { return opening->getChildByName("label"); });
    game.advance(1);
    shoot("table-opening");
    Global::createLoading(false);
    // Outlasts the delay after hiding, so the opening is gone before the next language starts.
    game.advance(3);
}

INSTANTIATE_TEST_SUITE_P(Languages, GlobalLooks,
                         testing::Values(Language::kTraditionalChinese, Language::kSimplifiedChinese,
                                         Language::kEnglish));
