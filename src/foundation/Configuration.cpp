#include "foundation/Configuration.h"

#include "foundation/FilePack.h"
#include "foundation/XmlHandler.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr std::string_view kFile = "data.xml";
constexpr std::string_view kPackAndEntry = "data";

std::map<std::string, std::string, std::less<>>& settings()
{
    static std::map<std::string, std::string, std::less<>> instance;
    return instance;
}

ax::Data readDocument()
{
    const ax::FileUtils::Probing probing;
    const ax::Data file = ax::FileUtils::getInstance()->getDataFromFile(kFile);
    return file.empty() ? FilePack::readFile(kPackAndEntry, kPackAndEntry) : file;
}

} // namespace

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
