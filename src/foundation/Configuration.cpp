/*
 * Keeps the settings in one process-wide map of texts. Loading clears the map and refills it from
 * the XML document's direct children, while reads and overrides go straight to the map. A separate
 * test tells address keys from the others by their form or by a fixed list.
 */
#include "foundation/Configuration.h"

#include "foundation/FilePack.h"
#include "foundation/XmlHandler.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"

#include <algorithm>

namespace {

constexpr std::string_view kFile = "data.xml";
constexpr std::string_view kPackAndEntry = "data";

constexpr std::string_view kBasePrefix = "UB";
constexpr std::string_view kPathPrefix = "U";
// An address key that is not a prefix with a number has to be listed here, or isAddressKey answers
// false for it.
constexpr std::string_view kNamedAddresses[] = {
    Configuration::kFacebookSignIn, Configuration::kGoogleSignIn, Configuration::kAppleSignIn,
    Configuration::kPaymentPage,    Configuration::kIpUrl,        Configuration::kCountryUrl,
    Configuration::kReportUrl,      Configuration::kStickerUrl,   Configuration::kOpenGl33BuildUrl,
    Configuration::kWebRuntimeUrl,
};

/// The prefix followed by one digit or more, and by nothing else.
bool isNumbered(std::string_view key, std::string_view prefix)
{
    return key.size() > prefix.size() && key.starts_with(prefix) &&
           key.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

std::map<std::string, std::string, std::less<>>& settings()
{
    static std::map<std::string, std::string, std::less<>> instance;
    return instance;
}

// The loose file wins over the pack, and an empty loose file counts as none.
ax::Data readDocument()
{
    const ax::FileUtils::Probing probing;
    const ax::Data file = ax::FileUtils::getInstance()->getDataFromFile(kFile);
    return file.empty() ? FilePack::readFile(kPackAndEntry, kPackAndEntry) : file;
}

} // namespace

std::string Configuration::baseKey(int number)
{
    return std::string(kBasePrefix) + std::to_string(number);
}

bool Configuration::isAddressKey(std::string_view key)
{
    // "UB1" matches the first prefix and "U01" the second. "UB1" fails the second, since B is no
    // digit, and a bare "UB" fails both.
    return isNumbered(key, kBasePrefix) || isNumbered(key, kPathPrefix) ||
           std::ranges::find(kNamedAddresses, key) != std::end(kNamedAddresses);
}

bool Configuration::load()
{
    settings().clear();
    XmlHandler xml;
    if (!xml.parse(readDocument().text())) {
        ax::logWarning("{} is missing or malformed", kFile);
        return false;
    }
    for (const XmlNode& element : xml.root()->children) {
        const char* key = XmlHandler::getAttribute(element.attributes, "key");
        // Elements without a key or text are skipped, and of duplicate keys the first one in the
        // document stays.
        if (key && !element.text.empty())
            settings().try_emplace(key, element.text);
    }
    return true;
}

std::string Configuration::get(std::string_view key)
{
    const auto found = settings().find(key);
    return found == settings().end() ? std::string() : found->second;
}

void Configuration::set(std::string_view key, std::string_view value)
{
    settings().insert_or_assign(std::string(key), value);
}
