/*
 * Opens a pack by reading the whole file, unscrambling its index and working out where each entry
 * lies. The index stores sizes but no offsets, so the offsets come from adding up the sizes in
 * order. Reading an entry cuts its bytes out of the held file and unscrambles them if a trailer
 * marks them. The scrambler's tables must be loaded before the index can be read.
 */
#include "foundation/FilePack.h"

#include "foundation/core/NumberText.h"
#include "foundation/core/Scrambler.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/FileUtils.h"

#include <algorithm>

namespace {

constexpr std::string_view kSeparator = "\x01";
constexpr size_t kLongestHeader = 99;
constexpr size_t kTrailerSize = 10;
constexpr int kHex = 16;

bool isMarked(std::string_view entry)
{
    return entry.size() >= kTrailerSize && entry.substr(entry.size() - kTrailerSize).starts_with("MW") &&
           entry.ends_with("MJ");
}

/// The trailer's two lengths take turns byte by byte.
size_t interleavedLength(std::span<const uint8_t> trailer, size_t first)
{
    // Three bytes, highest first, from every other place. Trailer bytes 2 to 7 of 00 00 01 00 00
    // 10 (hex) give 256 from place 2 and 16 from place 3.
    return trailer[first] << 16 | trailer[first + 2] << 8 | trailer[first + 4];
}

ax::Data unscrambled(std::span<const uint8_t> entry)
{
    const size_t contentSize = entry.size() - kTrailerSize;
    const size_t tailSize = interleavedLength(entry.last(kTrailerSize), 2);
    const size_t headSize = interleavedLength(entry.last(kTrailerSize), 3);

    ax::Data content(entry.first(contentSize));
    // Lengths that together cover the entry mean that the whole content is scrambled, and it is
    // unscrambled in one pass. Otherwise just the head and the tail are, and the middle stays as
    // stored.
    if (headSize + tailSize >= entry.size()) {
        unscrambleBytes(content.bytes());
        return content;
    }
    // The test above counts the trailer too, so a tail can pass it and still be too long: with 100
    // bytes of content, a tail of 105 and no head reach this line. The head is clamped below
    // instead.
    if (tailSize > contentSize)
        return {};
    unscrambleBytes(content.bytes().first(std::min(headSize, contentSize)));
    unscrambleBytes(content.bytes().last(tailSize));
    return content;
}

} // namespace

ax::Data FilePack::readFile(std::string_view packPath, std::string_view name)
{
    FilePack pack;
    return pack.open(packPath) ? pack.getFileData(name) : ax::Data();
}

bool FilePack::open(std::string_view path)
{
    // Closing first means that a failed open leaves no earlier pack in place.
    close();
    const auto* files = ax::FileUtils::getInstance();
    path_ = files->fullPathForFilename(path);
    if (path_.empty())
        return false;
    file_ = files->getDataFromFile(path_);
    if (!loadScrambleTables() || !readIndex())
        close();
    return isLoaded();
}

void FilePack::close()
{
    *this = FilePack();
}

bool FilePack::readIndex()
{
    const auto header = splitString(file_.text().substr(0, kLongestHeader), kSeparator, 2);
    if (header.size() != 2)
        return false;
    // The two separators count as well. Fields "AB" and "1F" put the index at byte 6 with 31
    // bytes, so the first entry starts at byte 37.
    const int64_t start = std::ssize(header[0]) + std::ssize(header[1]) + 2;
    const int64_t size = textToInt(header[1], kHex);
    if (size < 0 || start + size > std::ssize(file_))
        return false;

    // The last byte of the index is a spare one, whatever it holds.
    ax::Data index(file_.bytes().subspan(start, std::max<int64_t>(size - 1, 0)));
    unscrambleBytes(index.bytes());

    int64_t offset = start + size;
    for (const std::string& entry : splitString(index.text().substr(0, index.text().find('\0')), kSeparator)) {
        const auto fields = splitString(entry, ",");
        if (fields.size() != 2)
            continue;
        const int64_t entrySize = textToInt(fields[1], kHex);
        // Of duplicate names the first stays, but the offset moves on for each, as the bytes are
        // there all the same. From 37, sizes "10" and "20" put the entries at 37 and 53.
        index_.try_emplace(toLowerCopy(fields[0]), Extent{offset, entrySize});
        offset += entrySize;
    }
    return true;
}

ax::Data FilePack::getFileData(std::string_view name) const
{
    const auto found = index_.find(toLowerCopy(name));
    if (found == index_.end())
        return {};
    const auto [offset, size] = found->second;
    // The sizes were taken from the index unchecked, so an entry reaching past the file's end is
    // caught here.
    if (offset < 0 || size < 0 || offset + size > std::ssize(file_))
        return {};
    const std::string_view entry = file_.text().substr(offset, size);
    return isMarked(entry) ? unscrambled(ax::asBytes(entry)) : ax::Data(entry);
}
