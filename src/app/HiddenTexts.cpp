/*
 * Keeps a few texts as masked constants, each made from its plain wording and the home address,
 * and turns one back into a readable string when its getter is called. The constants are
 * `constexpr`, so the masking happens while compiling, and the address has to be known to the
 * build as well. Each call unmasks again and hands the caller a string of its own.
 */
#include "app/HiddenTexts.h"

#include "foundation/Language.h"
#include "foundation/core/MaskedText.h"

namespace {

// The build takes the home address from the language files.
constexpr std::string_view kHomeAddress = ZELOMAR_HOME_ADDRESS;

constexpr MaskedText kDeviceIdPrefix("tea-house", kHomeAddress);
constexpr MaskedText kDeviceIdSuffix("paper-lamps", kHomeAddress);
constexpr MaskedText kDefaultUpdateUrl("https://zelomar-mahjong.example/download/latest.htm", kHomeAddress);

// A testing aid: nothing in the language files gives it away.
constexpr MaskedText kNeverWinTraditional("電腦永不胡牌", kHomeAddress);
constexpr MaskedText kNeverWinSimplified("电脑永不胡牌", kHomeAddress);
constexpr MaskedText kNeverWinEnglish("Computers never win", kHomeAddress);

} // namespace

std::string HiddenTexts::deviceIdPrefix()
{
    return kDeviceIdPrefix.text();
}

std::string HiddenTexts::deviceIdSuffix()
{
    return kDeviceIdSuffix.text();
}

std::string HiddenTexts::defaultUpdateUrl()
{
    return kDefaultUpdateUrl.text();
}

std::string HiddenTexts::neverWinCaption(uint8_t language)
{
    switch (language) {
    case Language::kTraditionalChinese:
        return kNeverWinTraditional.text();
    case Language::kSimplifiedChinese:
        return kNeverWinSimplified.text();
    // English serves every number without a case here, so another language shows the English
    // caption until it gets one.
    default:
        return kNeverWinEnglish.text();
    }
}
