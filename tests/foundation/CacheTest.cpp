/*
 * Exercises the file cache of Function on a fresh install with a frozen clock, so that entries age
 * only when a test advances it. The cache keeps files in a folder and an index in Cache.db, and
 * the tests look at both where they could disagree.
 */
#include "foundation/core/Function.h"

#include "foundation/ProfileSqlite.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/FileUtils.h"
#include "support/foundation/FreshInstall.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace {

class CacheTest : public testing::Test
{
protected:
    CacheTest()
    {
        ax::Clock::freeze();
        // 5,000,000,000 seconds, above the unsigned limit of 4,294,967,295.
        ax::Clock::setEpochMillis(5'000'000'000'000); // Past what 32 bits of seconds hold.
    }
    ~CacheTest() override { ax::Clock::thaw(); }

    // Accepts any age and does not ask for removal, so looking changes nothing.
    static bool has(std::string_view name) { return !Function::getCacheFile(name, Function::kAnyAge).empty(); }

    FreshInstall install;
};

} // namespace

TEST_F(CacheTest, AnExpiredEntryStaysUntilItsRemovalIsAskedFor)
{
    Function::putCacheFile("news", "today");
    // Empty content is not stored: "today" is still there below.
    Function::putCacheFile("news", "");
    ax::Clock::advance(600s);
    // An age equal to the limit still counts as fresh. One second more, 601, is too old.
    EXPECT_EQ(Function::getCacheFile("news", 600, true).text(), "today");
    ax::Clock::advance(1s);
    EXPECT_TRUE(Function::getCacheFile("news", 600).empty());
    EXPECT_TRUE(has("news"));
    EXPECT_TRUE(Function::getCacheFile("news", 600, true).empty());
    EXPECT_FALSE(has("news"));
}

TEST_F(CacheTest, ClearingTakesTheOldOrAll)
{
    Function::putCacheFile("old", "x");
    ax::Clock::advance(100s);
    Function::putCacheFile("new", "x");
    // "old" is 100 seconds old and "new" 0, so a limit of 50 parts them.
    Function::clearCache(50);
    EXPECT_FALSE(has("old"));
    EXPECT_TRUE(has("new"));
    Function::clearCache(Function::kAnyAge);
    EXPECT_FALSE(has("new"));
    EXPECT_TRUE(ProfileSqlite::getInstance("Cache.db")->getAll().empty());
}

TEST_F(CacheTest, NoNameLeadsOutOfTheFolder)
{
    const auto* files = ax::FileUtils::getInstance();
    const std::string outside = install.writable.write("outside", "kept");
    // The sv suffix keeps the length, so the name with a zero byte arrives with all three
    // characters.
    for (const std::string_view name : {"../outside"sv, "..\\outside"sv, "a\0b"sv, ".."sv, "."sv, ""sv}) {
        Function::putCacheFile(name, "overwritten");
        EXPECT_FALSE(has(name));
        EXPECT_TRUE(files->listFiles(install.writable.path("cache")).empty());
        Function::removeCacheFile(name);
        // Puts the name into the index directly, past putCacheFile, so that clearing comes across
        // it.
        ProfileSqlite::getInstance("Cache.db")->setInt64(name, 1);
        Function::clearCache(Function::kAnyAge);
        EXPECT_EQ(files->getStringFromFile(outside), "kept");
    }
}
