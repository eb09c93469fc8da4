// The testers' commands of the service dialog: once the log-in scene's logo has been tapped often enough, a command
// word typed as the contact runs its command in place of sending the message.

#include "member/DialogService.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/core/NumberText.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/ui/EditBox.h"
#include "table/TableValues.h"

#include <algorithm>

namespace {

enum class Command { Info, Debug, Quiet, TableMode, Stats, Luck, Spare };

struct CommandWord
{
    std::string_view setting;
    /// A word of any other length does not count.
    size_t length;
    Command command;
};

constexpr CommandWord kCommandWords[] = {
    {Configuration::kServiceWordInfo, 6, Command::Info},
    {Configuration::kServiceWordDebug, 7, Command::Debug},
    {Configuration::kServiceWordQuiet, 8, Command::Quiet},
    {Configuration::kServiceWordTableMode, 14, Command::TableMode},
    {Configuration::kServiceWordStats, 7, Command::Stats},
    {Configuration::kServiceWordLuck, 7, Command::Luck},
    {Configuration::kServiceWordSpare, 7, Command::Spare},
};

constexpr float kReplySeconds = 2;
constexpr int kHighestLuck = 100;
/// The offline table's modes that the command switches between; nothing else reads them.
constexpr uint8_t kUsualTableMode = 0;
constexpr uint8_t kOtherTableMode = 2;

uint8_t offlineTableMode = kUsualTableMode;

std::optional<Command> commandOf(const std::string& text)
{
    for (const CommandWord& word : kCommandWords) {
        const std::string setting = Configuration::get(word.setting);
        if (setting.size() == word.length && text == setting)
            return word.command;
    }
    return std::nullopt;
}

const char* trueOrFalse(bool value)
{
    return value ? "true" : "false";
}

} // namespace

bool DialogService::runDiagnostic(const std::string& contact)
{
    if (!App::diagnosticsUnlocked())
        return false;
    const std::optional<Command> command = commandOf(contact);
    if (!command)
        return false;
    std::string value;
    switch (*command) {
    case Command::Info:
        showSystemInformation();
        break;
    case Command::Debug:
        TableValues::debugMode = !TableValues::debugMode;
        value = trueOrFalse(TableValues::debugMode);
        break;
    case Command::TableMode:
        offlineTableMode = offlineTableMode == kUsualTableMode ? kOtherTableMode : kUsualTableMode;
        value = std::to_string(offlineTableMode);
        break;
    case Command::Stats: {
        ax::Director& director = *ax::Director::getInstance();
        director.setDisplayStats(!director.isDisplayStats());
        value = trueOrFalse(director.isDisplayStats());
        break;
    }
    case Command::Luck: {
        const auto* message = getChildByName<ax::ui::EditBox>("message");
        RemoteSettings::luck.player =
            message ? std::clamp(textToInt(message->getText()), 0, kHighestLuck) : kHighestLuck;
        RemoteSettings::luck.maxc = 0;
        value = std::to_string(RemoteSettings::luck.player);
        break;
    }
    case Command::Quiet:
    case Command::Spare:
        break;
    }
    if (!value.empty())
        showToast(contact + " >> " + value, kReplySeconds);
    return true;
}

void DialogService::showSystemInformation()
{
    BaseScene* scene = getScene();
    if (!scene)
        return;
    const std::string firstBase = App::baseUrls.empty() ? std::string() : App::baseUrls.front();
    const std::string text =
        localized("txt_info", static_cast<unsigned>(App::frameWidth), static_cast<unsigned>(App::frameHeight),
                  static_cast<double>(App::contentScale), static_cast<int>(Language::languageIndex), App::ipCountry,
                  static_cast<int>(App::osCode), App::osText, App::deviceId, firstBase);
    DialogMessage::createDialog(scene, DialogMessage::kOk | DialogMessage::kCancel, localized("app_name"), text)
        ->show();
}
