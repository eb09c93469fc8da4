// What the offline menu does as it is entered: the player's values and their repairs, the steps that make sure of a
// nickname and of fresh rewards, and the ways to the table and to the profile.

#include "app/App.h"
#include "app/RewardTimers.h"
#include "app/WebReply.h"
#include "assets/Global.h"
#include "dialogs/DialogLeaderBoard.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "member/DialogMemberSingle.h"
#include "member/ProfileViews.h"
#include "net/HttpData.h"
#include "scenes/LoginReply.h"
#include "scenes/Rating.h"
#include "scenes/ReferralBonus.h"
#include "scenes/SceneGameOffline.h"
#include "scenes/SceneSelectSingle.h"
#include "widgets/CButton.h"
#include "widgets/CMarquee.h"
#include "widgets/CNumberAnim.h"
#include "widgets/CScrollText.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr int64_t kNewProfilePoints = 10000;
constexpr int64_t kRefillPoints = 5000;
constexpr int64_t kComputerPoints = 100000;
/// The bankruptcies of a character that have been counted twice are this much too high.
constexpr int kDoubleCountedBankruptcies = 100001;
/// How many of all hands end in one of the five counted ways; a total below it is an estimate.
constexpr float kCountedShare = 0.623f;
constexpr int64_t kRewardRefreshSeconds = 600;
constexpr int kRewardType = 2;
constexpr float kPointsRollSeconds = 1;
constexpr float kRefillToastSeconds = 3;
constexpr float kButtonLockSeconds = 1;

constexpr std::string_view kCountedHands[] = {"Games_Zhimo", "Games_Hu", "Games_Lose", "Games_Gun", "Games_GameOver"};

// Ties the name of an element in the reward reply to the timer that its remaining time restarts.
struct RewardElement
{
    std::string_view name;
    CryptTimer* timer;
};

const RewardElement kRewardElements[] = {
    {"noads", &noAdsTimer},
    {"change3", &change3Timer},
    {"factor5x", &factor5xTimer},
};

ProfileSqlite& profile()
{
    return *ProfileSqlite::getInstance();
}

// Makes the key of one character's value: "Games_Point" and 3 give "Games_Point3". The key without
// a number holds the player's own value.
std::string numbered(std::string_view key, int roleId)
{
    return fmt::format("{}{}", key, roleId);
}

/// The menu's player card, its news line, the edge of its first button and the referral claim below it, which the
/// profile's title bar, panel and stage would cut.
constexpr std::string_view kUnderProfile[] = {"avatarframe", "nameframe", "btnchange",
                                              "marqueebg",   "startgame", "referrer"};

/// Moves a node to another parent without stopping what it does.
void moveNode(Node* node, Node* parent)
{
    if (!node || !parent)
        return;
    // Removal drops the parent's reference, which may be the last, so this one keeps the node
    // alive until the new parent holds it.
    const RefPtr<Node> held(node);
    // Without cleanup the node's running actions survive the move.
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
}

} // namespace

// Brings the stored values into MemberState and writes back those it had to fill in. It runs
// during init, before any widget exists to show them.
void SceneSelectSingle::loadProfile()
{
    if (MemberState::availableRoleIds.empty())
        refreshRoleList();
    MemberState::account = profile().getString("Games_Nickname");

    // The default of -1 tells a profile without points from one that has lost them all: the first
    // gets 10000, while exactly 0 counts as a bankruptcy and is refilled to 5000.
    int64_t points = profile().getInt64("Games_Point", -1);
    if (points < 0) {
        points = kNewProfilePoints;
        profile().setInt64("Games_Point", points);
    } else if (points == 0) {
        profile().setInt("Games_Bankrupt", profile().getInt("Games_Bankrupt") + 1);
        points = kRefillPoints;
        profile().setInt64("Games_Point", points);
        showToast(localized("txt_refill"), kRefillToastSeconds);
    }
    MemberState::points = points;
    MemberState::level = profile().getInt("Games_Level", 1);

    MemberState::roleId = App::normalizeRoleId(profile().getInt("Games_Icon", 1));
    // 0 means that no usable role came out of the stored number; role 1 is then used and also
    // stored, so that the next start finds it.
    if (MemberState::roleId == 0) {
        MemberState::roleId = 1;
        profile().setInt("Games_Icon", 1);
    }
    // Characters with no stored points, or with fewer than 1, start again at 100000.
    for (const int roleId : MemberState::availableRoleIds) {
        if (profile().getInt64(numbered("Games_Point", roleId), -1) < 1)
            profile().setInt64(numbered("Games_Point", roleId), kComputerPoints);
    }
}

void SceneSelectSingle::onCreate()
{
    BaseScene::onCreate();
    Global::createSayDialog(this);
    if (auto* marquee = getChildByName<CMarquee>("marquee", true)) {
        App::fillMarquee(marquee);
        marquee->start();
    }
    // The stage was built without its character, which is added here for the role that loadProfile
    // chose.
    if (Node* stage = getChildByName("stage", true))
        Global::createStageRole(stage, MemberState::roleId);
    stepByStepEvent();
    // Runs even when the steps have stopped to wait for a nickname, so the points show meanwhile.
    updatePlayerInfo();
    HttpData::updateOfflineRecord(false);
    App::hideSceneLoading();
    App::createLinkButton(this);
    repairProfile();
    ReferralBonus::check(this, ReferralBonus::Menu::Offline);
}

void SceneSelectSingle::repairProfile()
{
    // Moves the value to its present key. Removing the old key makes this happen once, so a later
    // value is not overwritten.
    if (const int remain = profile().getInt("BaseFactorRemain", -1); remain >= 0) {
        profile().setInt64("Games_Factor5x", remain);
        profile().remove("BaseFactorRemain");
    }

    int64_t counted = 0;
    for (const std::string_view key : kCountedHands)
        counted += profile().getInt64(key);
    // The total can never be below the sum of the counted endings. If it is, it is estimated from
    // their share: 623 counted hands give about 623 / 0.623 = 1000. A total that is high enough
    // stays as it is.
    if (profile().getInt64("Games_TotalRound") < counted)
        profile().setInt64("Games_TotalRound", static_cast<int64_t>(static_cast<float>(counted) / kCountedShare));

    for (const int roleId : MemberState::availableRoleIds) {
        if (profile().getInt(numbered("Games_Bankrupt", roleId)) == 1)
            profile().setInt(numbered("Games_Bankrupt", roleId), 0);
    }
    for (const int roleId : MemberState::availableRoleIds) {
        const std::string bankruptKey = numbered("Games_Bankrupt", roleId);
        // For example, 100004 becomes 3, while anything below 100001 is left alone.
        if (const int bankruptcies = profile().getInt(bankruptKey); bankruptcies >= kDoubleCountedBankruptcies)
            profile().setInt(bankruptKey, bankruptcies - kDoubleCountedBankruptcies);
        const std::string pointKey = numbered("Games_Point", roleId);
        if (profile().getInt64(pointKey) < 1)
            profile().setInt64(pointKey, kComputerPoints);
    }
}

// Runs the entry steps in order until one has to wait. step_ is raised before each step, so a
// waiting nickname check leaves it at 1 and the next call goes on with step 2. After step 3 it
// reaches 4, and further calls do nothing.
void SceneSelectSingle::stepByStepEvent()
{
    while (true) {
        switch (++step_) {
        case 1:
            if (!checkNickname())
                return;
            break;
        case 2:
            break;
        case 3:
            refreshRewards();
            Rating::checkRating(this);
            break;
        default:
            return;
        }
    }
}

bool SceneSelectSingle::checkNickname()
{
    if (!MemberState::account.empty())
        return true;
    // The name may have been stored since loadProfile ran, so the profile is read again before the
    // player is asked.
    MemberState::account = profile().getString("Games_Nickname");
    MemberState::points = profile().getInt64("Games_Point", kNewProfilePoints);
    if (!MemberState::account.empty()) {
        updatePlayerInfo();
        return true;
    }
    // A profile without the "Restore" entry counts as true, so the restore is tried before a
    // nickname is asked for.
    if (profile().getBool("Restore", true))
        askRestore(0);
    else
        askNickname();
    return false;
}

void SceneSelectSingle::refreshRewards()
{
    // Asks again only when more than 600 seconds have passed since the last successful reply; the
    // initial 0 lets the first call through.
    if (Function::nowSeconds() - lastRewardRefresh_ <= kRewardRefreshSeconds)
        return;
    HttpData::getRewardRemain(kRewardType, {}, replyTo(this, [this](const WebReply& reply) { onRewardRemain(reply); }));
}

void SceneSelectSingle::onRewardRemain(const WebReply& reply)
{
    if (!reply.succeeded())
        return;
    // Set only on success, so a failed request does not hold back the next attempt.
    lastRewardRefresh_ = Function::nowSeconds();
    for (const XmlNode& element : reply.root()->children) {
        for (const RewardElement& reward : kRewardElements) {
            // Unknown elements and those without "remain" leave the timers as they were.
            if (element.name == reward.name && element.attributes.contains("remain"))
                reward.timer->restart(XmlHandler::toInt(element.attribute("remain")));
        }
    }
}

void SceneSelectSingle::updatePlayerInfo()
{
    if (auto* points = getChildByName<CNumberAnim>("point", true))
        points->setNumberNoDelay(MemberState::points, kPointsRollSeconds);
    if (auto* name = getChildByName<CScrollText>("nicknamescene", true))
        name->setString(MemberState::account);
}

// The table needs the nickname, so a start waits for the first step.
void SceneSelectSingle::startTable(CButton*)
{
    // step_ is still 1 while the nickname check waits; starting_ ignores further presses once the
    // change of scene has begun.
    if (starting_ || step_ <= 1)
        return;
    starting_ = true;
    App::playSound(SOUNDID::Click);
    clearFocus();
    Global::createLoading(true);
    switchScene(this, SceneGameOffline::create());
}

void SceneSelectSingle::showBoards(CButton*)
{
    App::playSound(SOUNDID::Click);
    clearFocus();
    DialogLeaderBoard::createDialog(this, PlayerPool::Offline)->show();
}

void SceneSelectSingle::onButtonMember(CButton* sender)
{
    if (!sender)
        return;
    sender->setEnabledDelayed(true, kButtonLockSeconds);
    auto* dialog = DialogMemberSingle::createDialog(this, static_cast<DialogMemberSingle::Page>(sender->getTag()));
    dialog->show(nullptr);
    // A dialog that did not open must not receive the stage, so the menu is left untouched.
    if (!dialog->isShown())
        return;
    cover(kUnderProfile);
    // The search is recursive and therefore finds both nodes under the dialog. They have to return
    // to the scene here, or they would go away with the closing dialog.
    dialog->onResult = [this](DialogMemberSingle*, DialogResult) {
        uncover();
        moveNode(getChildByName("stage", true), this);
        moveNode(getChildByName("saydialog", true), this);
    };
    // The character and its speech bubble move into the profile with their animations running,
    // instead of being built a second time.
    moveNode(getChildByName("stage", true), dialog);
    moveNode(getChildByName("saydialog", true), dialog);
}
