/*
 * Resizes and converts a picture by running the desktop helper, which prints the finished file.
 * The destination's extension selects the helper's format name, and an unknown one fails before
 * anything runs.
 */
#include "platform/desktop/PictureFile.h"

#include "platform/desktop/Process.h"
#include "platform/engine/base/FileUtils.h"

#include <strings.h>

namespace {

/// The containers, as the desktop helper names them. It writes all but raw.
constexpr std::pair<const char*, const char*> kFormatsByExtension[] = {
    {".bmp", "bmp"},   {".png", "png"},   {".ico", "ico"}, {".jpg", "jpeg"}, {".jpeg", "jpeg"},
    {".tiff", "tiff"}, {".gif", "gif"},   {".wmp", "wmp"}, {".dbs", "dds"},  {".adns", "dng"},
    {".heif", "heif"}, {".webp", "webp"}, {".raw", "raw"},
};

const char* formatOf(const std::string& path)
{
    // Only the last dot counts, so "shot.old.PNG" is a png. A dot in a folder's name leaves
    // something like ".d/shot", which matches no entry.
    const size_t dot = path.rfind('.');
    for (const auto& [extension, format] : kFormatsByExtension) {
        if (dot != std::string::npos && strcasecmp(path.c_str() + dot, extension) == 0)
            return format;
    }
    return nullptr;
}

} // namespace

bool saveImageWithWic(const std::string& source, const std::string& destination, unsigned width, unsigned height)
{
    const char* format = formatOf(destination);
    if (source.empty() || !format)
        return false;
    const auto picture = runProgram(
        {companionProgram("zelomar-desktop"), "scale", source, format, std::to_string(width), std::to_string(height)});
    // The destination is touched only once the whole picture is in memory and the helper has
    // succeeded.
    return picture && ax::FileUtils::getInstance()->writeStringToFile(*picture, destination);
}
