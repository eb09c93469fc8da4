/*
 * Asks App for files, pictures and skeletons that lie loose in a temporary game folder or in small
 * packs written there, and compares what comes back with the shipped assets. Lookups that fail are
 * collected as misses, and the tests take and count them to tell a quiet fallback from a reported
 * one. Pictures are compared by size or by texture, animations by pixels of the drawn screen. A
 * last table checks how role ids outside the known range are mapped.
 */
#include "app/App.h"

#include "foundation/FilePack.h"
#include "foundation/HandMadePack.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/foundation/FreshInstall.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

using ax::Color4B;

namespace {

class AppAssetsTest : public testing::Test
{
protected:
    // The search path belongs to the whole process, so the destructor has to clear it again for
    // the tests that follow.
    AppAssetsTest() { ax::FileUtils::getInstance()->setSearchPaths({game.folder().path()}); }
    ~AppAssetsTest() override { ax::FileUtils::getInstance()->setSearchPaths({}); }

    void writePack(std::string_view name, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        std::string index, contents;
        for (const auto& [entry, content] : entries) {
            // The index lists name and length in hex, the contents follow in the same order
            // without gaps. The entries "a.txt" with "whole name" and "a" with "stem" give
            // "a.txt,a|a,4" and "whole namestem". A name must therefore not contain a comma or a
            // bar.
            index += fmt::format("{}{},{:x}", index.empty() ? "" : "|", entry, content.size());
            contents += content;
        }
        game.folder().write(name, handMadePack(index, contents));
    }

    static std::string shipped(const std::string& folder, const std::string& name)
    {
        // Copies the bytes, as the file data is a temporary that ends with this statement.
        return std::string(App::getFileData(folder, name).text());
    }

    FreshInstall install;
    Journey game;
};

} // namespace

TEST_F(AppAssetsTest, ReadsLooseFilesAndThenThePackOfTheFoldersName)
{
    game.folder().write("loose/a.txt", "loose");
    writePack("packed", {{"a.txt", "whole name"}, {"a", "stem"}});
    EXPECT_EQ(App::getFileData("loose", "a.txt").text(), "loose");
    EXPECT_EQ(App::getFileData("packed", "a.txt").text(), "whole name");
    // The pack has no "a.b.xml", so the entry "a" is found by the part before the first dot.
    EXPECT_EQ(App::getFileData("packed", "a.b.xml").text(), "stem");
    EXPECT_TRUE(game.takeMisses().empty());

    EXPECT_TRUE(App::getFileData("packed", "b.txt").empty());
    // The misses taken above are gone, so this counts the last lookup alone.
    EXPECT_EQ(game.takeMisses().size(), 1u);
    EXPECT_TRUE(ax::FileUtils::getInstance()->isPopupNotify());
}

TEST_F(AppAssetsTest, FindsPicturesWithOrWithoutTheirEndingAndIsWhiteOtherwise)
{
    const ax::Size first = App::getTexture("role", "role1.png")->getContentSize();
    const ax::Size second = App::createSprite("other", "gameopening")->getContentSize();
    // The sizes tell the two pictures apart below, which works only if they differ.
    ASSERT_NE(first, second);
    writePack("packed", {{"a", shipped("role", "role1.png")}, {"a.b", shipped("other", "gameopening.png")}});
    // The two calls shorten the same name differently: createSprite() gets to the entry "a",
    // getTexture() to "a.b".
    EXPECT_EQ(App::createSprite("packed", "a.b.png")->getContentSize(), first);
    EXPECT_EQ(App::getTexture("packed", "a.b.png")->getContentSize(), second);
    EXPECT_TRUE(game.takeMisses().empty());

    EXPECT_EQ(App::getTexture("packed", "c.png"), getWhiteTexture());
    EXPECT_EQ(App::createSprite("nowhere", "c")->getTexture(), getWhiteTexture());
    EXPECT_EQ(game.takeMisses().size(), 2u);
}

TEST_F(AppAssetsTest, PicturesPreloadedLooseOrPackedAreThoseFoundLater)
{
    ax::TextureCache& cache = *ax::Director::getInstance()->getTextureCache();
    game.folder().write("loose/a.png", shipped("other", "gameopening.png"));
    writePack("packed", {{"b", shipped("role", "role1.png")}});
    // Loaded before the textures are counted, so that it does not add to the count later.
    const ax::Size roleSize = App::getTexture("role", "role1.png")->getContentSize();
    const size_t before = cache.getTextureCount();
    const App::Preload loose[] = {{.name = "a.png"}, {.name = "absent.png"}};
    const App::Preload packed[] = {{.name = "b.png", .drawnSmaller = true}, {.name = "c.png"}};
    App::preloadPictures("loose", loose);
    App::preloadPictures("packed", packed);
    // The call returns before a picture has arrived; they come in while the game goes on.
    EXPECT_EQ(cache.getTextureCount(), before);
    // Two of the four names exist. The absent ones add no texture, and they are not reported as
    // misses either.
    game.awaitUntil([&] { return cache.getTextureCount() == before + 2; });

    ax::Texture2D* a = cache.getTextureForKey("loose/a.png");
    ASSERT_TRUE(a);
    // The same texture object, so the picture was not loaded a second time.
    EXPECT_EQ(App::getTexture("loose", "a.png"), a);
    EXPECT_EQ(App::createSprite("packed", "b.png")->getContentSize(), roleSize);
    EXPECT_EQ(cache.getTextureCount(), before + 2);
    EXPECT_TRUE(game.takeMisses().empty());
}

TEST_F(AppAssetsTest, ASkeletonLooksTheSameFromAPack)
{
    writePack("packed", {{"loading.json", shipped("other", "loading.json")},
                         {"loading.atlas", shipped("other", "loading.atlas")},
                         {"loading.png", shipped("other", "loading.png")}});
    for (const auto& [folder, x] : {std::pair{"other", 320.0f}, {"packed", 960.0f}}) {
        spine::SkeletonAnimation* loading = App::createSkeleton(folder, "loading");
        ASSERT_NE(loading, nullptr) << folder;
        game.add(loading)->setPosition(x, 130);
        loading->setAnimation(0, "Loading", true);
    }
    game.advance(0.3f);
    const auto picture = game.screenshot("loading");
    for (float x = 200; x < 440; x += 10) {
        // The two copies stand 640 apart, so each point of the loose one has its counterpart at x
        // + 640.
        EXPECT_PRED2(looksLike, game.pixel(*picture, {x + 640, 130}), game.pixel(*picture, {x, 130}));
        // Without this, two skeletons that draw nothing would also look the same.
        EXPECT_NE(game.pixel(*picture, {x, 130}), Color4B::BLACK);
    }

    EXPECT_EQ(App::createSkeleton("packed", "gameopening"), nullptr);
    EXPECT_EQ(game.takeMisses().size(), 1u);
}

TEST_F(AppAssetsTest, TheDoorsHideTheWholeSceneAndOpenWithinTwoSeconds)
{
    const Color4B behind(255, 0, 255, 255);
    game.scene()->setBackgroundColor(behind, -1);
    const auto shareOfSceneSeen = [&] {
        const auto picture = game.capture();
        int seen = 0;
        // Samples the middle of each of the 1280 columns in four rows, with the topmost and the
        // lowest among them. The result is 1 when nothing covers the scene and 0 when no sample
        // shows it.
        for (float x = 0.5f; x < 1280; ++x) {
            for (const float y : {0.5f, 160.0f, 450.0f, 719.5f})
                seen += looksLike(game.pixel(*picture, {x, y}), behind);
        }
        return seen / (4 * 1280.0);
    };

    spine::SkeletonAnimation* doors = game.add(App::createSkeleton("other", "gameopening"));
    doors->setPosition(640, 360);
    // The listener belongs to this one run of the closing animation, whose "End" event starts the
    // loop. The wait below recognises the closed doors by that loop.
    doors->setTrackEventListener(doors->setAnimation(0, "Opening_in", false), [&](auto*, const spine::Event& event) {
        if (event.name == "End")
            doors->setAnimation(0, "Opening_loop", true);
    });
    EXPECT_EQ(shareOfSceneSeen(), 1);
    game.waitUntil([&] { return doors->getCurrent()->getLoop(); }, 2);
    EXPECT_EQ(shareOfSceneSeen(), 0);
    game.screenshot("doors");
    doors->setAnimation(0, "Opening_out", false);
    game.advance(1.9f);
    EXPECT_EQ(shareOfSceneSeen(), 1);
}

TEST(AppRoleIds, EveryIdMapsToARoleThatExists)
{
    const struct
    {
        int roleCount, id, expected;
    } cases[] = {{10, 0, 0},         {10, -5, 1},        {10, 20, 20}, {10, 21, 2}, {10, 65280, 1},
                 {10, 65281, 65281}, {10, 70000, 65281}, {20, 39, 20}, {0, 23, 1},  {-3, 23, 1}};
    const int usual = App::roleCount;
    for (const auto& [roleCount, id, expected] : cases) {
        App::roleCount = roleCount;
        // The folded ids fit id % roleCount + 1: 21 of 10 gives 2, 39 of 20 gives 20. With 10
        // roles 20 is still kept, a negative id gives 1, and so does a role count of zero or less.
        // From 65281 on the result is 65281.
        EXPECT_EQ(App::normalizeRoleId(id), expected) << id << " of " << roleCount;
    }
    // The count is shared by the whole program. A failed EXPECT does not leave the test, so this
    // line is reached in that case too.
    App::roleCount = usual;
}
