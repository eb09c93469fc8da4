/*
 * Reads and writes the window's size and mode as lines of "key=value". Whatever size the file
 * holds, `parse` brings it to 16:9 within the limits, while `save` writes the size as it gets it,
 * so the correction comes with the next `load`.
 */
#include "app/WindowSettings.h"

#include "foundation/core/NumberText.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/FileUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr float kLongestSide = 16384;

std::string filePath()
{
    return ax::FileUtils::getInstance()->getWritablePath() + "ZelKiv.conf";
}

std::string keyOf(std::string text)
{
    // For text of blanks alone this erases everything, and the next line then erases from `npos` +
    // 1, which is 0. " Width\t" becomes "width".
    text.erase(0, text.find_first_not_of(kBlanks));
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return toLowerCopy(text);
}

/// A size narrower than 4:3 keeps its width, any other its height. In `double`, 1280 would give a height of 719.
ax::Size toWideScreen(ax::Size size)
{
    // Clamping comes first, so the ratio is that of the limited sides. 1024x900 is about 1.14 and
    // becomes 1024x576; 800x600, exactly 4:3, keeps its height and becomes 1066x600.
    const float width = std::clamp(size.width, WindowSettings::kMinimumSize.width, kLongestSide);
    const float height = std::clamp(size.height, WindowSettings::kMinimumSize.height, kLongestSide);
    if (width / height < 1.3333334f)
        return {width, std::trunc(width / 1.7777778f)};
    return {std::trunc(height / 0.5625f), height};
}

} // namespace

std::optional<WindowSettings> WindowSettings::load()
{
    const ax::FileUtils::Probing probing;
    const std::string text = ax::FileUtils::getInstance()->getStringFromFile(filePath());
    return text.empty() ? std::nullopt : std::optional(parse(text));
}

WindowSettings WindowSettings::parse(std::string_view text)
{
    WindowSettings settings;
    for (const std::string& line : splitString(text, "\n")) {
        const std::vector<std::string> parts = splitString(line, "=");
        // Skips blank lines and those without exactly one "=". A key that is missing keeps its
        // default from the struct.
        if (parts.size() != 2)
            continue;
        const std::string key = keyOf(parts[0]);
        const int value = textToInt(parts[1]);
        if (key == "width")
            settings.size.width = static_cast<float>(value);
        else if (key == "height")
            settings.size.height = static_cast<float>(value);
        else if (key == "fullscreen")
            settings.fullScreen = value == 1;
    }
    // Waits for the whole file, as the two sides may come in either order. "Width=1600" alone
    // gives 1600x720, which keeps the default height and ends as 1280x720.
    settings.size = toWideScreen(settings.size);
    return settings;
}

void WindowSettings::save(ax::Size size)
{
    // The casts cut off fractions, so the file holds whole numbers, as `parse` reads them.
    const std::string text =
        fmt::format("Width={}\nHeight={}\nFullScreen=0", static_cast<int>(size.width), static_cast<int>(size.height));
    ax::FileUtils::getInstance()->writeStringToFile(text, filePath());
}

void WindowSettings::remove()
{
    ax::FileUtils::getInstance()->removeFile(filePath());
}
