#include "platform/engine/base/FileUtils.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <map>

namespace {

/// The conversion letters of a format in their order: "ds" for "%5d%% of %s".
std::string argumentsOf(std::string_view text)
{
    std::string letters;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        at = text.find_first_not_of("0123456789.+-#lh", at + 1);
        if (at == text.npos)
            break;
        if (std::string_view("cdfisux").find(text[at]) != text.npos)
            letters += text[at];
    }
    return letters;
}

rapidjson::Document textsOf(const std::string& language)
{
    rapidjson::Document texts;
    texts.Parse(ax::FileUtils::getInstance()->getStringFromFile("language/" + language + ".json").c_str());
    if (!texts.IsObject())
        throw std::runtime_error(language + " is no JSON object");
    return texts;
}

std::map<std::string, std::string> argumentsByKey(const std::string& language)
{
    const rapidjson::Document texts = textsOf(language);
    std::map<std::string, std::string> arguments;
    // rapidjson's iterator comparisons predate C++20's reversed operators; the loop reads as meant.
    // NOLINTNEXTLINE(clang-diagnostic-ambiguous-reversed-operator)
    for (const auto& member : texts.GetObject())
        arguments[member.name.GetString()] = argumentsOf(member.value.GetString());
    return arguments;
}

} // namespace

TEST(LanguageFiles, HaveTheSameKeysWithTheSameFormatArguments)
{
    const auto english = argumentsByKey("en_us");
    for (const char* language : {"zh_hant", "zh_hans"})
        EXPECT_THAT(argumentsByKey(language), testing::ContainerEq(english)) << language;
}

TEST(LanguageFiles, ShareOneHomeAddress)
{
    // It unmasks the texts that the program holds masked, in whichever language the game starts.
    const auto homeOf = [](const char* language) { return std::string(textsOf(language)["url_home"].GetString()); };
    EXPECT_THAT(homeOf("en_us"), testing::StartsWith("https://"));
    for (const char* language : {"zh_hant", "zh_hans"})
        EXPECT_EQ(homeOf(language), homeOf("en_us")) << language;
}
