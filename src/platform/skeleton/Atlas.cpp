/*
 * Turns a skeleton's atlas text into named rectangles in texture coordinates, and refuses the
 * whole text at the first bad entry.
 */
#include "platform/skeleton/Atlas.h"

#include <sstream>

namespace spine {

std::optional<Atlas> Atlas::parse(std::string_view text)
{
    std::istringstream words{std::string(text)};
    std::string name;
    ax::Size page;
    // An empty page is refused here because its sides are divisors below.
    if (!(words >> name >> page.width >> page.height) || name != "page" || page.isEmpty())
        return std::nullopt;

    Atlas atlas;
    while (words >> name) {
        ax::Rect pixels;
        if (!(words >> pixels.origin.x >> pixels.origin.y >> pixels.size.width >> pixels.size.height))
            return std::nullopt;
        if (pixels.size.isEmpty() || pixels.getMinX() < 0 || pixels.getMinY() < 0 || pixels.getMaxX() > page.width ||
            pixels.getMaxY() > page.height)
            return std::nullopt;
        // On a page of 200 by 100, a region 50 20 100 40 becomes 0.25 0.2 0.5 0.4. A repeated name
        // keeps its last region.
        atlas.regions_[name] = ax::AffineTransform{.a = 1 / page.width, .d = 1 / page.height}.apply(pixels);
    }
    return atlas;
}

const ax::Rect* Atlas::findRegion(std::string_view name) const
{
    const auto found = regions_.find(name);
    // The pointer leads into the map, so it must not outlive this Atlas.
    return found == regions_.end() ? nullptr : &found->second;
}

} // namespace spine
