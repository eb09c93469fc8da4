#pragma once

#include "foundation/core/FormatText.h"

#include <map>
#include <string>
#include <string_view>

/// The texts of the user interface in one of three languages, from the pack "language" or, without one, from the
/// folder of that name. Main thread only.
class Language
{
public:
    static constexpr uint8_t kTraditionalChinese = 0;
    static constexpr uint8_t kSimplifiedChinese = 1;
    static constexpr uint8_t kEnglish = 2;

    /// The language of the last load. One that cannot be loaded gives way to Traditional Chinese.
    static inline uint8_t languageIndex = kEnglish;

    /// The first call loads the language given, or the system's for any other number; later calls ignore it.
    static Language* getInstance(int mode = -1);
    /// Lets the next `getInstance` load again.
    static void release();
    static uint8_t detectSystemLanguage();

    /// Empty, and logged as missing, for a key that the language does not have.
    std::string getString(std::string_view key) const;
    /// For keys that are built from outside numbers and may well not exist.
    bool hasString(std::string_view key) const { return texts_.contains(key); }

private:
    explicit Language(uint8_t index);

    bool parse(std::string_view json);

    std::map<std::string, std::string, std::less<>> texts_;
};

/// The text of a key in the current language; with arguments, as their format: `localized("game_givepoint", 5000)`.
template <class... Args>
std::string localized(std::string_view key, const Args&... arguments)
{
    std::string text = Language::getInstance()->getString(key);
    if constexpr (sizeof...(arguments) > 0)
        text = formatText(text, arguments...);
    return text;
}
