/*
 * Stores each picture in a file of its own: eight bytes of time, then the picture. Writing puts
 * the stamp in front, and reading weighs it against the age the caller allows, so that limit is
 * not part of the file and may differ from call to call.
 */
#include "widgets/pictures/PictureCache.h"

#include "foundation/core/Digest.h"
#include "foundation/core/Function.h"
#include "platform/engine/base/FileUtils.h"

using ax::FileUtils;

namespace {

constexpr size_t kStampSize = 8;

std::string folder()
{
    return FileUtils::getInstance()->getWritablePath() + "cache_ds";
}

std::string pathOf(const std::string& url)
{
    return folder() + "/" + md5Hex(url);
}

int64_t readStamp(std::span<const uint8_t> file)
{
    uint64_t stamp = 0;
    for (size_t i = 0; i < kStampSize; ++i)
        stamp |= uint64_t{file[i]} << (8 * i);
    return static_cast<int64_t>(stamp);
}

} // namespace

ax::Data PictureCache::read(const std::string& url, int maxAgeSeconds)
{
    if (maxAgeSeconds < 0)
        return {};
    const FileUtils::Probing probing;
    const ax::Data file = FileUtils::getInstance()->getDataFromFile(pathOf(url));
    // This also guards readStamp, which indexes eight bytes without a check of its own.
    if (file.size() < kStampSize)
        return {};

    const int64_t now = Function::nowSeconds();
    const int64_t stamp = readStamp(file.bytes());
    // At time 1000 with a maximum age of 60, stamps 941 to 1000 pass and 940 is too old. A stamp
    // later than now is refused too, and an age of 0 accepts none.
    if (stamp <= now && stamp > now - maxAgeSeconds)
        return ax::Data(file.bytes().subspan(kStampSize));
    remove(url);
    return {};
}

void PictureCache::write(const std::string& url, std::span<const uint8_t> picture)
{
    const auto stamp = static_cast<uint64_t>(Function::nowSeconds());
    std::vector<uint8_t> file(kStampSize + picture.size());
    for (size_t i = 0; i < kStampSize; ++i)
        file[i] = static_cast<uint8_t>(stamp >> (8 * i));
    std::copy(picture.begin(), picture.end(), file.begin() + kStampSize);

    FileUtils::getInstance()->createDirectory(folder());
    FileUtils::getInstance()->writeDataToFile(file, pathOf(url));
}

void PictureCache::remove(const std::string& url)
{
    FileUtils::getInstance()->removeFile(pathOf(url));
}
