/*
 * Measures a name in decoded characters and cleans typed text; neither function calls the other.
 */
#include "member/NicknameRule.h"

#include "foundation/core/Text.h"
#include "platform/engine/text/Utf8.h"

namespace {

constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 12;

} // namespace

bool isNicknameLength(std::string_view name)
{
    // Three Chinese characters take nine bytes in UTF-8 but count as 3, one too few.
    const size_t length = ax::decodeUtf8(name).size();
    return length >= kShortestName && length <= kLongestName;
}

std::string cleanNickname(std::string text)
{
    trimString(text);
    std::erase_if(text, [](char c) { return c == '\1' || c == '\2' || c == '\3'; });
    return replaceReservedCharacters(std::move(text));
}
