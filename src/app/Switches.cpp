/*
 * Finds the switches by searching each argument for their text, in lower case as written here.
 */
#include "app/Switches.h"

#include "foundation/Language.h"

#include <algorithm>

Switches Switches::parse(std::span<const char* const> arguments)
{
    const auto has = [arguments](std::string_view name) {
        return std::ranges::any_of(arguments, [name](std::string_view text) { return text.find(name) != text.npos; });
    };
    Switches switches{.multiApp = has("/multiapp"), .offline = has("/offline")};
    // The order of this list decides, not that of the arguments: the first index found wins. With
    // none found, `language` keeps `kNoLanguage`.
    for (const uint8_t index : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        if (!switches.multiApp && has("/l=" + std::to_string(index))) {
            switches.language = index;
            break;
        }
    }
    return switches;
}
