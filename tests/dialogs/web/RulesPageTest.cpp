/*
 * Compares the rules page of each language with the scoring table of the game, so that neither can
 * change without the other. One list is built from styleTable with the localized names, the other
 * is read out of the page by a regular expression, and they must agree in names, tai and order.
 */
#include "foundation/Language.h"
#include "platform/engine/base/FileUtils.h"
#include "rules/CKivCore.h"
#include "rules/StyleTable.h"
#include "support/game/Game.h"

#include <regex>

namespace {

using testing::HasSubstr;

TEST(RulesPageTest, TheRulesPagesListEveryPatternWithTheTaiAndTheNameThatTheGameUses)
{
    using enum Pattern;
    // The dealer's tai and those of a streak are told in the text, which gives their rule.
    constexpr Pattern kToldApart[] = {Dealer, DealerPays, DealerStreak, DealerStreakPays};
    Game game;
    CKivCore::initStyleTable();
    const std::pair<uint8_t, std::string> languages[] = {{Language::kTraditionalChinese, "zh_hant"},
                                                         {Language::kSimplifiedChinese, "zh_hans"},
                                                         {Language::kEnglish, "en_us"}};
    for (const auto& [index, stem] : languages) {
        App::loadLanguage(index);
        std::vector<std::pair<std::string, int>> expected;
        // Entry 0 is left out. From 1 on, the index is both the Pattern value and the number in
        // the text's key, so entry 7 is named by style_7.
        for (size_t number = 1; number < styleTable.size(); ++number) {
            const auto pattern = static_cast<Pattern>(number);
            if (styleTable[number].enabled && styleTable[number].tai > 0 && !std::ranges::count(kToldApart, pattern))
                expected.emplace_back(localized(fmt::format("style_{}", number)), styleTable[number].tai);
        }
        const std::string page(ax::FileUtils::getInstance()->getDataFromFile("language/" + stem + "_rule.html").text());
        std::vector<std::pair<std::string, int>> listed;
        // A row written in any other form is not matched and so shows up as missing from the list.
        const std::regex row(R"(<tr><td>([^<]*)</td><td class="tai">(\d+)</td></tr>)");
        // The page has to escape an ampersand in a name, so it is turned back before comparing.
        for (auto match = std::sregex_iterator(page.begin(), page.end(), row); match != std::sregex_iterator(); ++match)
            listed.emplace_back(std::regex_replace((*match)[1].str(), std::regex("&amp;"), "&"),
                                std::stoi((*match)[2]));
        EXPECT_EQ(listed, expected) << stem;
        EXPECT_THAT(page, HasSubstr("2n + 1")) << stem;
    }
}

} // namespace
