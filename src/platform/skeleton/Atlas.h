#pragma once

#include "platform/engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace spine {

/// Where a skeleton's pictures lie in its one texture. The text is a line "page WIDTH HEIGHT" and then a line
/// "NAME X Y WIDTH HEIGHT" for each picture, in pixels from the top left.
class Atlas
{
public:
    /// Nothing when a line is damaged or a region leaves the page.
    static std::optional<Atlas> parse(std::string_view text);

    /// The region in texture coordinates (0 to 1, from the top left); null when there is none of that name.
    const ax::Rect* findRegion(std::string_view name) const;

private:
    std::map<std::string, ax::Rect, std::less<>> regions_;
};

} // namespace spine
