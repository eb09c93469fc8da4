/*
 * Finds the user's language in the locale variables of the environment and picks texts for it from
 * a small built-in table. getSystemLanguage and getUserLocaleName both start from messagesLocale:
 * one sorts the locale into three languages, the other turns it into a tag. loadResourceString
 * then uses the language as the column of the table. Nothing is cached, so a change of the
 * environment shows at the next call.
 */
#include "platform/desktop/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

struct TableEntry
{
    // Rows are searched by this number, so they may stand in any order.
    int id;
    /// In the order of `SystemLanguage`.
    const char* texts[3];
};

constexpr TableEntry kStringTable[] = {
    {ax::kProductTitleString, {"澤洛瑪麻將", "泽洛玛麻将", "Zelomar Mahjong"}},
    {ax::kAlreadyRunningString,
     {"遊戲正在執行中。若要重新啟動遊戲，請先確認先前的遊戲已完全關閉。",
      "游戏正在运行中。如需重新启动游戏，请先确认之前的游戏已完全关闭。",
      "The game is already running. To restart it, please make sure that the game started before has been closed "
      "completely."}},
    {ax::kMinimumResolutionString,
     {"螢幕解析度至少需要 800 x 450\n請先調整解析度。", "屏幕分辨率至少需要 800 x 450\n请先调整分辨率。",
      "The minimum resolution requirement is 800 x 450\nPlease change the resolution first."}},
    {ax::kGraphicsDriverString,
     {"您的顯示卡不支援 OpenGL ES 3.0，或驅動程式未正確安裝。\n請更新顯示卡驅動程式後再試一次。",
      "您的显卡不支持 OpenGL ES 3.0，或驱动程序未正确安装。\n请更新显卡驱动程序后重试。",
      "Your display adapter does not support OpenGL ES 3.0, or its driver is not installed correctly.\n"
      "Please update the graphics driver and try again."}},
    {ax::kOtherBuildString,
     {"或下載支援 OpenGL 3.3 的特別版：", "或下载支持 OpenGL 3.3 的特别版：",
      "Or download the special build for OpenGL 3.3:"}},
    {ax::kWebRuntimeString,
     {"此畫面需要安裝 WebKitGTK 才能顯示內容。\n請安裝套件 libwebkit2gtk-4.1-0 後再開啟。",
      "此画面需要安装 WebKitGTK 才能显示内容。\n请安装软件包 libwebkit2gtk-4.1-0 后再打开。",
      "This screen needs WebKitGTK to show its content.\nPlease install the package libwebkit2gtk-4.1-0 and open it "
      "again."}},
    {ax::kWebRuntimeButtonString, {"立即前往安裝", "立即前往安装", "Go to install now"}},
};

std::string_view environment(const char* name)
{
    // getenv gives null for an unset variable, and a string_view must not be made from null. Unset
    // and empty look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Such as "zh_TW.UTF-8". As with gettext, the list in LANGUAGE goes first unless the locale is the plain one.
std::string_view messagesLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = environment(name);
        if (locale.empty())
            continue;
        const std::string_view preferred = environment("LANGUAGE");
        const bool isPlain = locale == "C" || locale == "POSIX";
        // LANG=de_DE.UTF-8 with LANGUAGE=zh_TW:en gives "zh_TW"; with LANG=C it is "C", whatever
        // LANGUAGE says.
        return isPlain || preferred.empty() ? locale : preferred.substr(0, preferred.find(':'));
    }
    return {};
}

} // namespace

SystemLanguage getSystemLanguage()
{
    std::string locale(messagesLocale());
    // Makes "zh-Hant-TW" and "zh_hant_tw" alike. The unsigned char keeps negative values from
    // tolower, which is undefined for them.
    std::ranges::transform(locale, locale.begin(),
                           [](unsigned char c) { return static_cast<char>(c == '-' ? '_' : std::tolower(c)); });
    const auto mentions = [&](std::string_view part) { return locale.find(part) != std::string::npos; };

    // Goes first, so that "en_TW" is not taken for Chinese because of its country.
    if (mentions("en_") || mentions("_us"))
        return SystemLanguage::Other;
    if (mentions("zh_hant") || mentions("_tw"))
        return SystemLanguage::TraditionalChinese;
    // A locale here names its country, not the script. Singapore writes the simplified characters, as the systems
    // that group locales by script say of it.
    if (mentions("zh_hans") || mentions("_cn") || mentions("zh_sg"))
        return SystemLanguage::SimplifiedChinese;
    // Other Chinese locales, such as "zh_HK", count as traditional. A bare "zh" lacks the
    // underscore and gives Other.
    return mentions("zh_") ? SystemLanguage::TraditionalChinese : SystemLanguage::Other;
}

std::string getUserLocaleName()
{
    std::string locale(messagesLocale());
    // "sr_RS.UTF-8@latin" becomes "sr_RS"; with neither mark in it, the whole name stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(locale, '_', '-');
    return locale;
}

std::string ax::loadResourceString(int id)
{
    return loadResourceString(id, getSystemLanguage());
}

std::string ax::loadResourceString(int id, SystemLanguage language)
{
    const auto* entry = std::ranges::find(kStringTable, id, &TableEntry::id);
    return entry == std::end(kStringTable) ? "" : entry->texts[static_cast<int>(language)];
}
