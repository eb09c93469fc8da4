/*
 * Downloads pictures from a local web server into a sprite and checks the colour on screen, the
 * load reports and the cache file. A cache file is named after the MD5 of its URL and holds an
 * eight-byte time followed by the downloaded bytes. Some tests write such files by hand in a
 * colour that the server does not use, so the screen tells where the picture came from. The
 * download helper returns at the first report, so a test that rules out a second one has to let
 * the game run on.
 */
#include "widgets/pictures/CDownloadSprite.h"

#include "foundation/core/Digest.h"
#include "foundation/core/Function.h"
#include "platform/engine/base/FileUtils.h"
#include "standin/WebServer.h"
#include "support/journey/Journey.h"
#include "widgets/pictures/PictureFiles.h"

#include <gmock/gmock.h>

using ax::Color4B;
using ax::FileUtils;
using testing::ElementsAre;

namespace {

constexpr int kMaxAge = CDownloadSprite::kHalfHour;

class CDownloadSpriteTest : public testing::Test
{
protected:
    /// Replaces the last one, and waits for the first report.
    CDownloadSprite* download(const std::string& url, ax::Size size = {200, 200}, int maxAge = kMaxAge)
    {
        game.scene()->removeAllChildren();
        reports.clear();
        CDownloadSprite* sprite = game.add(CDownloadSprite::create());
        sprite->setContentSize(size);
        // Set before the download starts, so that no report can be missed, not even a quick one
        // from the cache.
        sprite->onLoaded = [this](CDownloadSprite*, bool loaded) { reports.push_back(loaded); };
        sprite->startDownload(url, true, maxAge);
        game.awaitUntil([this] { return !reports.empty(); });
        return sprite;
    }

    // The time that many seconds ago, as the eight raw bytes at the head of a cache file, in the
    // machine's own byte order. A negative age gives a time in the future.
    static std::string stamp(int64_t age)
    {
        const int64_t time = Function::nowSeconds() - age;
        return {reinterpret_cast<const char*>(&time), sizeof time};
    }
    static std::string cacheName(const std::string& url) { return "cache_ds/" + md5Hex(url); }
    bool isCached(const std::string& url) const
    {
        return FileUtils::getInstance()->isFileExist(game.folder().path(cacheName(url)));
    }
    // The point is inside the 200 x 200 node but outside a 64 x 64 picture lying unscaled in its
    // corner or middle, so it has the picture's colour only if that is stretched to the node.
    Color4B color() { return game.pixel({150, 50}); }

    standin::WebServer server;
    Journey game;
    std::vector<bool> reports;
};

/// It counts as animated, but has no frame.
std::string brokenAnimation()
{
    const std::string file = animatedFile("png");
    // Keeps the type and 36 bytes after it. The chunks that mark an animation come earlier and
    // stay whole, while the image data breaks off.
    return file.substr(0, file.find("IDAT") + 40);
}

} // namespace

TEST_F(CDownloadSpriteTest, AnimationsPlayAndComeBackFromTheCacheWithoutTheServer)
{
    std::vector<std::string> urls;
    for (const std::string format : {"gif", "png", "webp"})
        urls.push_back(server.serveFile("/" + format, animatedFile(format)));

    // The second round runs with the server stopped, so all it can show comes from the files
    // cached in the first.
    for (const bool served : {true, false}) {
        if (!served)
            server.stop();
        for (const std::string& url : urls) {
            download(url);
            // Moves into the middle of a 0.2-second frame. The samples then fall at 0.1, 0.3, 0.5
            // and 0.7 seconds, away from the changes.
            game.advance(0.1f);
            for (const Color4B expected : {Color4B::RED, Color4B::GREEN, Color4B::BLUE, Color4B::RED}) {
                EXPECT_EQ(color(), expected) << url << served;
                game.advance(0.2f);
            }
            EXPECT_THAT(reports, ElementsAre(true));
        }
    }
}

TEST_F(CDownloadSpriteTest, ANodeWithoutASizeTakesThePicturesAndTheFileIsCachedWithItsTime)
{
    for (const std::string& file : {stillFile("red", "jpg"), animatedFile("gif")}) {
        const std::string url = server.serveFile("/" + md5Hex(file), file);
        CDownloadSprite* sprite = download(url, {});
        EXPECT_EQ(sprite->getContentSize(), ax::Size(64, 64));

        const std::string cached = FileUtils::getInstance()->getStringFromFile(game.folder().path(cacheName(url)));
        EXPECT_EQ(cached.substr(8), file);
        // The stamp was taken during the download and the clock has moved on since, so up to five
        // seconds of difference are accepted.
        EXPECT_THAT(cached.substr(0, 8), testing::AnyOf(stamp(0), stamp(1), stamp(2), stamp(3), stamp(4), stamp(5)));
        CDownloadSprite::removeCache(url);
        EXPECT_FALSE(isCached(url));
    }
}

TEST_F(CDownloadSpriteTest, OnlyAFreshAndReadableCopySparesTheDownload)
{
    const std::string url = server.serveFile("/picture", stillFile("lime"));
    const std::string red = stillFile("red");
    // The cached copy is red and the served one green. A copy exactly as old as the limit has
    // expired already, a maximum age of -1 refuses even a new one, and "abc" is shorter than the
    // stamp itself.
    const struct
    {
        const char* what;
        std::string cached;
        int maxAge;
        Color4B expected;
    } cases[] = {
        {"fresh", stamp(kMaxAge - 600) + red, kMaxAge, Color4B::RED},
        {"expired", stamp(kMaxAge) + red, kMaxAge, Color4B::GREEN},
        {"from the future", stamp(-600) + red, kMaxAge, Color4B::GREEN},
        {"not wanted", stamp(0) + red, -1, Color4B::GREEN},
        {"no picture", stamp(0) + "garbage", kMaxAge, Color4B::GREEN},
        {"no frame", stamp(0) + brokenAnimation(), kMaxAge, Color4B::GREEN},
        {"no stamp", "abc", kMaxAge, Color4B::GREEN},
    };
    for (const auto& each : cases) {
        game.folder().write(cacheName(url), each.cached);
        download(url, {200, 200}, each.maxAge);
        EXPECT_EQ(color(), each.expected) << each.what;
        // A useless copy must lead to the download quietly, without a failure being reported
        // first.
        EXPECT_THAT(reports, ElementsAre(true)) << each.what;
        EXPECT_TRUE(isCached(url)) << each.what;
    }
}

TEST_F(CDownloadSpriteTest, WhatIsNoPictureIsReportedOnceAndNotCached)
{
    for (const std::string& url : {server.serveFile("/garbage", "<html>"), server.serveFile("/empty", ""),
                                   server.serveFile("/broken", brokenAnimation()), server.url("/missing")}) {
        const CDownloadSprite* sprite = download(url);
        // Gives a second report or a late child time to turn up before both are ruled out.
        game.advance(1);
        EXPECT_THAT(reports, ElementsAre(false)) << url;
        EXPECT_EQ(sprite->getChildrenCount(), 0u) << url;
        EXPECT_FALSE(isCached(url)) << url;
    }
    // A reply that arrives but holds no picture is not asked for again, whereas a failed request
    // is repeated once.
    EXPECT_EQ(server.requests("/garbage").size(), 1u);
    EXPECT_EQ(server.requests("/missing").size(), 2u);
}

TEST_F(CDownloadSpriteTest, ARetryShowsThePictureButBypassesTheCache)
{
    server.serve("/flaky", [this, file = stillFile("blue")](const standin::WebRequest&) {
        // The first request gets a 503 and the repeated one a 200, both with the same picture.
        return standin::WebReply{.status = server.requests().size() > 1 ? 200 : 503, .body = file};
    });
    download(server.url("/flaky"));
    EXPECT_EQ(color(), Color4B::BLUE);
    EXPECT_FALSE(isCached(server.url("/flaky")));
}

TEST_F(CDownloadSpriteTest, LeavingOrReplacingWhileDecodingFreesTheNodes)
{
    const std::string file = animatedFile("gif");
    // Holds a reference of its own, so the sprite can still be examined after it has left the
    // scene.
    const ax::RefPtr sprite = game.add(CDownloadSprite::create());
    sprite->onLoaded = [this](CDownloadSprite*, bool loaded) { reports.push_back(loaded); };
    ASSERT_TRUE(sprite->loadWithData(ax::asBytes(file)));
    const ax::RefPtr<ax::Node> replaced = sprite->getChildren()[0];
    // Loading again replaces the first child while its decoder may still be at work.
    ASSERT_TRUE(sprite->loadWithData(ax::asBytes(file)));
    sprite->removeFromParent();

    // A node keeps itself until its decoder has ended, which takes real time.
    game.awaitUntil([&] { return replaced->getReferenceCount() == 1; });
    // A callback still under way would arrive in this second, and none may reach a sprite that has
    // left.
    game.advance(1);
    EXPECT_EQ(replaced->getReferenceCount(), 1u);
    EXPECT_EQ(sprite->getReferenceCount(), 1u);
    EXPECT_THAT(reports, testing::IsEmpty());
}
