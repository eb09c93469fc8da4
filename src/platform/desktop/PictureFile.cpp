#include "platform/desktop/PictureFile.h"

#include "platform/desktop/Process.h"
#include "platform/engine/base/FileUtils.h"

#include <strings.h>

namespace {

constexpr std::pair<const char*, const char*> kFormatsByExtension[] = {
    {".jpg", "jpeg"}, {".jpeg", "jpeg"}, {".png", "png"}, {".bmp", "bmp"}, {".ico", "ico"}, {".tiff", "tiff"},
};

const char* formatOf(const std::string& path)
{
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
    return picture && ax::FileUtils::getInstance()->writeStringToFile(*picture, destination);
}
