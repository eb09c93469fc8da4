#include "app/HiddenTexts.h"

#include "foundation/core/MaskedText.h"

namespace {

// The build takes the home address from the language files.
constexpr std::string_view kHomeAddress = ZELOMAR_HOME_ADDRESS;

constexpr MaskedText kDeviceIdPrefix("tea-house", kHomeAddress);
constexpr MaskedText kDeviceIdSuffix("paper-lamps", kHomeAddress);
constexpr MaskedText kDefaultUpdateUrl("https://zelomar-mahjong.example/download/latest.htm", kHomeAddress);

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
