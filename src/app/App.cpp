/*
 * Sets up the state that the rest of the program reads through App's static members, and takes it
 * down at exit. Start-up runs from configuration to hidden texts, then the player's language,
 * atlases, saved settings and device id, with the network last; each stage reads what an earlier
 * one left behind. The saved profile supplies the language and the settings, with defaults for a
 * first start. Shutdown begins with the network and ends with the temporary files and the atlases.
 */
#include "app/App.h"

#include "app/HiddenTexts.h"
#include "assets/Sound.h"
#include "assets/Texture.h"
#include "engine_ext/jpeg2000/Jpeg2000.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/MainWindow.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Digest.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "foundation/core/Random.h"
#include "foundation/core/Scrambler.h"
#include "net/HttpData.h"
#include "net/WSNetwork.h"
#include "platform/desktop/Machine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/scene/AsyncTaskPool.h"
#include "platform/engine/text/Font.h"
#include "table/CardImage.h"

#include <fmt/core.h>

namespace {

constexpr uint8_t kDesktopOsCode = 3;
constexpr int kMachineIdDraws = 8;

std::string makeVersionText()
{
    std::string text = getFileVersionText();
    if (const size_t lastDot = text.rfind('.'); lastDot != text.npos) {
        const std::string product = getVersionResourceString("ProductVersion");
        text = text.substr(0, lastDot + 1) + product.substr(product.rfind('.') + 1);
    }
    return fmt::format("{}.{}", text, App::versionCode);
}

void loadAtlases()
{
    atlasMisc.load("misc");
    atlasSelect.load("select");
    App::loadLocaleAtlas();
    atlasUpload.load("upload");
    atlasRole.loadFromData(App::getFileData("role", "role.xml"), App::getFileData("role", "role.png"), "role");
}

/// The server sets these as texts.
void readSystemValue(const ProfileSqlite& profile, std::string_view key, int& value)
{
    // An empty text leaves the value as it was, so the initial value of the variable serves as the
    // default.
    if (const std::string text = profile.getString(key); !text.empty())
        value = textToInt(text);
}

void readSettings(const ProfileSqlite& profile)
{
    App::soundOn = profile.getBool("Sound", true);
    App::musicOn = profile.getBool("Music", true);
    App::roleIcon = profile.getInt("RoleIcon", 1);
    App::functionMask = profile.getUInt64("Function", 0);
    App::ipCountry = profile.getString("IPC");
    App::change3Card = profile.getInt("Change3Card", 1);
    App::baseFactor5x = profile.getInt("BaseFactor5x", 4);
    App::rewardNoAds = profile.getInt("RewardNoAds", 5);
    // The current values are passed as defaults here, so a profile without these keys changes
    // nothing.
    App::keepAlive = profile.getInt("KeepAlive", App::keepAlive);
    App::keepAliveCount = static_cast<uint8_t>(profile.getInt("KeepAliveCount", App::keepAliveCount));
    App::createTime = profile.getInt64("Create", Function::nowSeconds());
    App::referrer = profile.getBool("Referrer", false);
    App::myReferrerId = profile.getString("MyReferrerID");
    App::referrerId = profile.getString("ReferrerID");
    App::ratingDay = static_cast<uint8_t>(profile.getInt("RatingDay", 60));
    App::refKey = profile.getString("RefKey");
    readSystemValue(profile, "sy2", App::cacheMaxAge);
    readSystemValue(profile, "sy24", App::pollInterval);
}

// The fallback hashes eight random draws and so differs from call to call; the id stays the same
// only because loadDeviceId stores what it makes from it.
std::string machineIdentity()
{
    if (std::string identifier = getMachineIdentifier(); !identifier.empty())
        return identifier;
    std::string digits;
    for (int i = 0; i < kMachineIdDraws; ++i)
        digits += std::to_string(randomRange(0, INT32_MAX));
    return md5Hex(digits);
}

void loadDeviceId(ProfileSqlite& profile)
{
    App::deviceId = profile.getString("DID");
    if (!App::deviceId.empty())
        return;
    App::deviceId = App::makeDeviceId(machineIdentity());
    profile.setString("DID", App::deviceId);
}

void removeTemporaryFiles()
{
    const ax::FileUtils& files = *ax::FileUtils::getInstance();
    const std::string folder = files.getWritablePath();
    for (const std::string& path : files.listFiles(folder)) {
        // Names are taken relative to the writable folder, and a folder is known by its closing
        // slash. Any folder there whose name begins with "s" is deleted, so nothing lasting may be
        // kept under such a name.
        const std::string name = path.substr(folder.size());
        // The voice sets are unpacked into "s0/", "s1/" and so on.
        if (name.starts_with('s') && name.ends_with('/'))
            files.removeDirectory(path);
        else if (name == "~crop.jpg" || name.find(".tmp") != name.npos)
            files.removeFile(path);
    }
}

} // namespace

void App::init()
{
    ax::Image::addDecoder(ax::decodeJpeg2000ToBmp);
    Configuration::load();
    ax::ui::WebView::setRuntimePage(Configuration::get(Configuration::kWebRuntimeUrl));
    loadScrambleTables();
    // The start language names the home address, which unmasks the program's hidden texts.
    Function::initFromConfiguration(Language::getInstance(language)->getString("url_home"));
    HttpData::init();
    Language::release();

    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    // The start language is the default when the profile names none.
    loadLanguage(profile.getInt("Language", language));
    versionText = makeVersionText();
    osCode = kDesktopOsCode;
    osText = getWindowsVersionText();
    updateWindowTitle();

    // Must follow loadLanguage, because the locale atlas is chosen by the language index.
    loadAtlases();
    readSettings(profile);
    loadDeviceId(profile);
    WSNetwork::startup();
}

void App::cleanup()
{
    WSNetwork::shutdown();
    marqueeItems.clear();
    playSelect(false);
    interfaceSound().release();
    // Uses the age limit that readSettings may have replaced with the profile's "sy24" neighbour,
    // "sy2".
    Function::clearCache(cacheMaxAge);
    CardImage::destroyInstance();
    Language::release();
    ProfileSqlite::close(nullptr);
    // A voice that is still being unpacked would put its files back.
    ax::AsyncTaskPool::getInstance()->stopTasks();
    removeTemporaryFiles();
    for (Texture* atlas : {&atlasMisc, &atlasSelect, &atlasLocale, &atlasRole, &atlasUpload})
        atlas->clear();
}

bool App::diagnosticsUnlocked()
{
    const int needed = textToInt(getConfig(Configuration::kLogoTaps));
    // A setting of zero or less keeps this locked however often the logo is tapped; with 5, the
    // fifth tap unlocks it.
    return needed > 0 && logoTapCount >= needed;
}

std::string App::getConfig(std::string_view key)
{
    return Configuration::get(key);
}

std::string App::makeDeviceId(std::string_view source)
{
    // The prefix and suffix are hidden texts, so init must have unmasked them before this runs.
    // Changing the recipe alters only ids made from then on, as a stored one is reused.
    return sha2Hex(fmt::format("{}{}{}", HiddenTexts::deviceIdPrefix(), source, HiddenTexts::deviceIdSuffix()));
}

void App::updateWindowTitle()
{
    setWindowTitle(fmt::format("{} [{}] x64", localized("app_name"), versionText));
}

void App::loadLanguage(int index)
{
    Language::release();
    Language::getInstance(index);
    // Read back from Language instead of copied from the argument, so both agree on the index in
    // use.
    language = Language::languageIndex;
    ax::Font::setChineseScript(language == Language::kSimplifiedChinese ? ax::ChineseScript::Simplified
                                                                        : ax::ChineseScript::Traditional);
}

// loadLanguage leaves this atlas and the window title alone, so a change of language while running
// needs this call and updateWindowTitle after it. Index 2 loads "locale2".
void App::loadLocaleAtlas()
{
    atlasLocale.clear();
    atlasLocale.load(fmt::format("locale{}", language));
}
