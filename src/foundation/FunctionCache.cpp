/*
 * Keeps files in a cache folder and the time each was written in a separate database. The file is
 * written first and stamped only if that succeeded. Reading compares the stamp with the allowed
 * age, and clearing walks the stamps, not the folder.
 */
#include "foundation/core/Function.h"

#include "foundation/ProfileSqlite.h"
#include "foundation/core/NumberText.h"
#include "platform/engine/base/FileUtils.h"

namespace {

using namespace std::literals;

/// When each entry was written.
ProfileSqlite* stamps()
{
    return ProfileSqlite::getInstance("Cache.db");
}

// Some names are built from a server's text, and must not lead out of the folder.
bool isPlainName(std::string_view name)
{
    // The sv suffix keeps the zero byte in the set; as a plain literal the text would end before
    // it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool isOlderThan(int64_t stamp, int age)
{
    // An entry of exactly the given age still counts as fresh: stamped at 1000 with an age of 60,
    // it expires at 1061.
    return stamp < Function::nowSeconds() - age;
}

} // namespace

std::string Function::cacheFolder()
{
    return ax::FileUtils::getInstance()->getWritablePath() + "cache/";
}

void Function::putCacheFile(std::string_view name, std::string_view bytes)
{
    if (bytes.empty() || !isPlainName(name))
        return;
    if (ax::FileUtils::getInstance()->writeStringToFile(bytes, cacheFolder().append(name)))
        stamps()->setInt64(name, nowSeconds());
}

ax::Data Function::getCacheFile(std::string_view name, int maxAge, bool removeIfExpired)
{
    if (!isPlainName(name))
        return {};
    // A negative age skips the check. A missing stamp reads as 0, which makes the entry look very
    // old.
    if (maxAge < 0 || !isOlderThan(stamps()->getInt64(name, 0), maxAge))
        return ax::FileUtils::getInstance()->getDataFromFile(cacheFolder().append(name));
    if (removeIfExpired)
        removeCacheFile(name);
    return {};
}

void Function::removeCacheFile(std::string_view name)
{
    // The stamp goes even when the name is not plain, while the file system is left alone.
    stamps()->remove(name);
    if (isPlainName(name))
        ax::FileUtils::getInstance()->removeFile(cacheFolder().append(name));
}

void Function::clearCache(int maxAge)
{
    for (const auto& [name, stamp] : stamps()->getAll()) {
        if (maxAge == kAnyAge || isOlderThan(textToInt64(stamp), maxAge))
            removeCacheFile(name);
    }
}
