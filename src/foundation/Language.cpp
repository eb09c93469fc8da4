/*
 * Reads one language's JSON into a map of texts behind a single shared object. `getInstance`
 * settles the index once, the constructor fetches the file and `parse` fills the map that
 * `getString` searches. `release` destroys the object, so a pointer from `getInstance` must not be
 * kept across it.
 */
#include "foundation/Language.h"

#include "foundation/FilePack.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"

#include <rapidjson/document.h>

#include <memory>

namespace {

// In the order of the index constants, which are used as subscripts here.
constexpr std::string_view kCodes[] = {"zh_hant", "zh_hans", "en_us"};

constinit std::unique_ptr<Language> instance;

ax::Data readTexts(const FilePack& pack, std::string_view code)
{
    if (pack.isLoaded())
        return pack.getFileData(code);
    return ax::FileUtils::getInstance()->getDataFromFile(fmt::format("language/{}.json", code));
}

std::string textOf(const rapidjson::Value& value)
{
    // A value that is no string becomes an empty text, so its key still counts as present.
    return value.IsString() ? value.GetString() : "";
}

} // namespace

Language* Language::getInstance(int mode)
{
    if (!instance) {
        // Tested before the number is narrowed: 256 would turn into 0 and pass for Traditional
        // Chinese.
        const bool isIndex = mode >= kTraditionalChinese && mode <= kEnglish;
        instance.reset(new Language(isIndex ? static_cast<uint8_t>(mode) : detectSystemLanguage()));
    }
    return instance.get();
}

void Language::release()
{
    instance.reset();
}

uint8_t Language::detectSystemLanguage()
{
    switch (getSystemLanguage()) {
    case SystemLanguage::TraditionalChinese:
        return kTraditionalChinese;
    case SystemLanguage::SimplifiedChinese:
        return kSimplifiedChinese;
    case SystemLanguage::Other:
        break;
    }
    return kEnglish;
}

Language::Language(uint8_t index)
{
    FilePack pack;
    pack.open("language");
    for (const uint8_t candidate : {index, kTraditionalChinese}) {
        languageIndex = candidate;
        if (parse(readTexts(pack, kCodes[candidate]).text()))
            return;
        ax::logWarning("the texts of {} cannot be read", kCodes[candidate]);
    }
    languageIndex = kEnglish;
}

bool Language::parse(std::string_view json)
{
    // Whatever follows the last brace is cut off, as the parser refuses trailing characters: of
    // `{"a":"b"}xx` it gets the first 9. A failure returns before the map is touched, and of a
    // repeated key the first text stays.
    const size_t closingBrace = json.rfind('}');
    if (closingBrace == std::string_view::npos)
        return false;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), closingBrace + 1);
    if (document.HasParseError() || !document.IsObject())
        return false;
    // rapidjson's iterator comparisons predate C++20's reversed operators; the loop reads as meant.
    // NOLINTNEXTLINE(clang-diagnostic-ambiguous-reversed-operator)
    for (const auto& member : document.GetObject())
        texts_.try_emplace(textOf(member.name), textOf(member.value));
    return true;
}

std::string Language::getString(std::string_view key) const
{
    if (const auto found = texts_.find(key); found != texts_.end())
        return found->second;
    ax::logMissing("text", key);
    return {};
}
