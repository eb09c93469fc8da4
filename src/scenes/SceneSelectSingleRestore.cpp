// The offline menu's first step: a player without a nickname is first offered a record that the server keeps for
// this device, and otherwise asked for a name, until there is one.

#include "app/App.h"
#include "app/WebReply.h"
#include "dialogs/DialogInput.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "member/NicknameRule.h"
#include "net/HttpData.h"
#include "platform/engine/base/RandomHelper.h"
#include "scenes/SceneSelectSingle.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr int kRecordOffered = 100;
constexpr int kRecordSent = 101;
constexpr int kTakeRecord = 1;
constexpr int64_t kLowestRestoredPoints = 10000;
constexpr int64_t kSuggestionDigits = 10000000;
constexpr float kRefusalSeconds = 2;
constexpr std::array<std::string_view, 6> kNamePrefixes = {"zel", "Go", "Mj", "Win", "Hi", "it"};

/// A value of the restored record: its element in the reply and its key in the profile.
struct RecordValue
{
    std::string key;
    std::string element;
    bool isText;
    /// A 0 would not be a real value here.
    bool skipZero;
};

constexpr std::string_view kTextElements[] = {"Card1", "Card2", "Card3", "Card4", "Card5", "History", "Nickname"};
constexpr std::string_view kNumberElements[] = {
    "Gun",         "Hu",          "Icon",         "Lose",         "LosePoint",   "LoseTai",     "Play",
    "Point",       "GameOver",    "Playround",    "TotalTime",    "WinPoint",    "WinTai",      "Zhimo",
    "Bankrupt",    "GunC",        "HuC",          "LoseC",        "LosePointC",  "LoseTaiC",    "GameOverC",
    "PlayroundC",  "TotalTimeC",  "WinPointC",    "WinTaiC",      "ZhimoC",      "Change3",     "NoAds",
    "Factor5x",    "AdPoint",     "WeekPoint1",   "WeekPoint2",   "WeekPoint3",  "WeekZhimo1",  "WeekZhimo2",
    "WeekZhimo3",  "WeekHu1",     "WeekHu2",      "WeekHu3",      "WeekWinTai1", "WeekWinTai2", "WeekWinTai3",
    "MonthPoint1", "MonthPoint2", "MonthPoint3",  "MonthZhimo1",  "MonthZhimo2", "MonthZhimo3", "MonthHu1",
    "MonthHu2",    "MonthHu3",    "MonthWinTai1", "MonthWinTai2", "MonthWinTai3"};

std::string profileKeyOf(std::string_view element)
{
    if (element == "Playround")
        return "Games_TotalRound";
    if (element == "PlayroundC")
        return "Games_TotalRoundC";
    return fmt::format("Games_{}", element);
}

/// Built for each import, since the characters' own values follow the present list of roles.
std::vector<RecordValue> offlineRecordTable()
{
    std::vector<RecordValue> table;
    for (const std::string_view element : kTextElements)
        table.push_back({profileKeyOf(element), std::string(element), true, false});
    for (const std::string_view element : kNumberElements)
        table.push_back({profileKeyOf(element), std::string(element), false, false});
    for (const int roleId : MemberState::availableRoleIds) {
        table.push_back({fmt::format("Games_Point{}", roleId), fmt::format("Point{}", roleId), false, true});
        table.push_back({fmt::format("Games_Bankrupt{}", roleId), fmt::format("Bankrupt{}", roleId), false, false});
    }
    return table;
}

std::string suggestNickname()
{
    const auto prefix = kNamePrefixes[(ax::RandomHelper::getEngine()() >> 1) % kNamePrefixes.size()];
    return fmt::format("{}{}", prefix, Function::nowMillis() % kSuggestionDigits);
}

void storeRecordValue(const RecordValue& value, const std::string& text)
{
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    if (value.isText) {
        profile.setString(value.key, value.element == "Nickname" && text.empty() ? suggestNickname() : text);
        return;
    }
    int64_t number = XmlHandler::toInt64(text);
    if (value.skipZero && number == 0)
        return;
    if (value.element == "Point")
        number = std::max(number, kLowestRestoredPoints);
    profile.setInt64(value.key, number);
}

bool isBestHand(const RecordValue& value)
{
    return value.element.starts_with("Card");
}

} // namespace

void SceneSelectSingle::askRestore(int type)
{
    HttpData::restoreRecord(type, replyTo(this, [this](const WebReply& reply) { onCheckRestore(reply); }));
}

// A reply to a menu that has been left changes nothing, so that it cannot pull the player out of a table.
void SceneSelectSingle::onCheckRestore(const WebReply& reply)
{
    if (isLeft())
        return;
    if (reply.root() && reply.resultCode() == kRecordOffered && reply.root()->child("restore"))
        offerRestore();
    else if (reply.root() && reply.resultCode() == kRecordSent)
        importRecord(reply);
    else
        askNickname();
}

void SceneSelectSingle::offerRestore()
{
    auto* box = DialogMessage::createDialog(this, DialogMessage::kOk | DialogMessage::kCancel, localized("app_name"),
                                            localized("txt_restore"));
    box->onResult = [this](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            askRestore(kTakeRecord);
        else
            askNickname();
    };
    box->show();
}

void SceneSelectSingle::importRecord(const WebReply& reply)
{
    int bestHands = 0;
    const std::vector<RecordValue> table = offlineRecordTable();
    for (const XmlNode& element : reply.root()->children) {
        for (const RecordValue& value : table) {
            if (element.name != value.element)
                continue;
            storeRecordValue(value, element.text);
            bestHands += isBestHand(value) && !element.text.empty();
        }
    }
    // Without their count, the hands could not be browsed, and the next win would be stored over the first.
    if (bestHands > 0)
        ProfileSqlite::getInstance()->setInt("Games_CardCount", bestHands);

    App::showSceneLoading();
    switchScene(this, SceneSelectSingle::create());
}

void SceneSelectSingle::askNickname()
{
    auto* dialog = DialogInput::createDialog(this, localized("title_nickname"), suggestNickname());
    dialog->onResult = [this](DialogInput*, DialogResult result, const std::string& typed) {
        onNicknameInput(static_cast<int>(result), typed);
    };
    dialog->show();
}

void SceneSelectSingle::onNicknameInput(int result, const std::string& typed)
{
    if (result != static_cast<int>(DialogResult::Confirm)) {
        repeatNicknameStep();
        return;
    }
    const std::string name = replaceReservedCharacters(typed);
    if (!isNicknameLength(name)) {
        App::playSound(SOUNDID::Failure);
        showToast(localized("member_accpwd_accerr1"), kRefusalSeconds, ToastType::Failure);
        repeatNicknameStep();
        return;
    }
    MemberState::account = name;
    ProfileSqlite::getInstance()->setString("Games_Nickname", name);
    ProfileSqlite::getInstance()->setBool("Restore", true);
    updatePlayerInfo();
    stepByStepEvent();
}

void SceneSelectSingle::repeatNicknameStep()
{
    --step_;
    stepByStepEvent();
}
