/*
 * Writes language files into a resources folder of its own and checks which one Language takes, by
 * mode or by the system's locale, and what it falls back to. Language is a single instance that
 * keeps its texts until release, so loadAndRead releases it before every load, while direct calls
 * to getInstance show what is kept.
 */
#include "foundation/Language.h"

#include "foundation/HandMadePack.h"
#include "platform/engine/base/FileUtils.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/files/LogCapture.h"
#include "support/foundation/FreshInstall.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace {

class LanguageTest : public testing::Test
{
protected:
    LanguageTest() { install.useOwnResources(); }

    void write(const std::string& code, std::string_view json) const
    {
        install.resources.write("language/" + code + ".json", json);
    }

    static std::string loadAndRead(int mode)
    {
        Language::release();
        return Language::getInstance(mode)->getString("hello");
    }

    FreshInstall install;
    LogCapture log;
};

} // namespace

TEST_F(LanguageTest, KeepsItsLanguageUntilItIsReleased)
{
    // Whatever follows the closing brace is ignored, even a zero byte, which the s suffix keeps in
    // the text.
    write("zh_hans", R"({"hello": "你好 {%s}", "number": 5})"s + "\n\0junk"s);
    write("en_us", R"({"hello": "Hello"})");
    EXPECT_EQ(loadAndRead(1), "你好 {%s}");
    // Mode 2 has no effect while an instance exists. The value is a number and not a string, so it
    // reads as empty.
    EXPECT_EQ(Language::getInstance(2)->getString("number"), "");
    // Only the %s is replaced; the braces around it stay.
    EXPECT_EQ(localized("hello", "東"), "你好 {東}");
    EXPECT_EQ(Language::languageIndex, 1);

    // A key whose value is no string is not reported as missing, unlike an unknown key.
    EXPECT_TRUE(log.take(ax::LogLevel::Missing).empty());
    EXPECT_EQ(localized("unknown"), "");
    EXPECT_EQ(log.take(ax::LogLevel::Missing).size(), 1);

    EXPECT_EQ(loadAndRead(2), "Hello");
}

TEST_F(LanguageTest, FallsBackToTraditionalChineseAndThenToNothing)
{
    EXPECT_EQ(loadAndRead(1), "");
    // With no file to load, the index ends at 2 although mode 1 was asked for.
    EXPECT_EQ(Language::languageIndex, 2);

    write("zh_hant", R"({"hello": "您好"})");
    EXPECT_EQ(loadAndRead(1), "您好");
    EXPECT_EQ(Language::languageIndex, 0);
    // An unclosed object, a missing colon, and nesting deep enough to exhaust the stack of a
    // parser that recurses without a limit. Each counts as an absent file, so the traditional
    // texts are used.
    for (const std::string& broken :
         {R"({"hello": "Hello")"s, R"({"hello" "Hello"})"s, std::string(200000, '[') + "}"}) {
        write("en_us", broken);
        EXPECT_EQ(loadAndRead(2), "您好");
    }
}

TEST_F(LanguageTest, APackHidesTheFolder)
{
    write("en_us", R"({"hello": "from the folder"})");
    const TempFolder packs;
    // The pack lacks en_us, yet the folder's en_us.json is not consulted: the fallback stays
    // within the pack.
    packs.write("language", packOfOne("zh_hant", R"({"hello": "from the pack"})"));
    ax::FileUtils::getInstance()->setSearchPaths({packs.path()});
    EXPECT_EQ(loadAndRead(2), "from the pack");
    // FileUtils outlives the test, and the folder it points to is about to be deleted.
    ax::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(LanguageTest, AnyOtherModeFollowsTheSystem)
{
    for (const char* code : {"zh_hant", "zh_hans", "en_us"})
        write(code, fmt::format(R"({{"hello": "{}"}})", code));
    // LANGUAGE can take precedence over LC_ALL, so a value from the developer's machine would
    // spoil the cases below.
    const ScopedEnvironment noPreference("LANGUAGE", "");
    for (const auto& [locale, code] : {std::pair{"zh_TW.UTF-8", "zh_hant"},
                                       {"zh_HK", "zh_hant"},
                                       {"zh-Hans", "zh_hans"},
                                       {"zh_CN.UTF-8", "zh_hans"},
                                       {"en_US.UTF-8", "en_us"},
                                       {"ja_JP", "en_us"},
                                       {"C", "en_us"}}) {
        const ScopedEnvironment system("LC_ALL", locale);
        EXPECT_EQ(loadAndRead(-1), code) << locale;
        // 255 is what -1 becomes in an unsigned byte.
        EXPECT_EQ(loadAndRead(255), code) << locale;
    }
}
