// The offer, after an offline deal, to swap up to three tiles for tiles of the wall.

#include "app/RewardTimers.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "member/RewardText.h"
#include "platform/engine/actions/Actions.h"
#include "table/Selection.h"
#include "table/SwapOfferSwitch.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"
#include "widgets/CSpriteResize.h"

using namespace ax;

namespace {

constexpr std::string_view kUsesKey = "Games_Change3";
constexpr int kSwapsPerHand = 3;
constexpr int kOfferSeconds = 5;

constexpr Placement kPanel{.position = {640, 0}, .size = {700, 320}, .name = "switchcard", .z = TableZ::ClaimBar};
constexpr Vec2 kRestingPlace{640, 410};
constexpr LabelSpec kMessage{.size = 38, .color = Color4B::BLACK, .fill = {20, 120, 650, 120}, .name = "message"};
constexpr LabelSpec kCountdown{.size = 30,
                               .outline = {Color4B::BLACK, 3},
                               .position = {680, -25},
                               .anchor = Vec2::ANCHOR_MIDDLE_RIGHT,
                               .name = "Countdown"};

constexpr ButtonSpec answerButton(std::string_view frames, float x, std::string_view name)
{
    return {.atlas = &atlasLocale, .frames = frames, .position = {x, 70}, .name = name, .feedback = false};
}

void spendUse()
{
    if (change3Timer.remaining() > 0)
        return;
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    profile.setInt64(kUsesKey, std::max<int64_t>(profile.getInt64(kUsesKey), 1) - 1);
}

void answerOffer(Node* panel, bool accepted)
{
    // The panel outlasts its answer by a fade, in which the claim bar may already ask the next question.
    if (panel->getName() != kPanel.name)
        return;
    panel->setName("");
    panel->getChildByName(kCountdown.name)->stopAllActions();
    // The box would still turn the offer off for every later hand, also by a press held from before the answer.
    stopInput(*panel);
    panel->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
    if (accepted) {
        spendUse();
        TableValues::change3SwapsLeft = kSwapsPerHand;
    }
    postTableEvent(TableEvent::SwapMode, accepted ? 1 : 0);
}

void addOfferCountdown(Node* panel)
{
    Label* label = addLabel(panel, localized("close_countdown", kOfferSeconds), kCountdown);
    label->setTag(kOfferSeconds);
    const auto tick = [panel, label] {
        label->setTag(label->getTag() - 1);
        if (label->getTag() > 0)
            label->setString(localized("close_countdown", label->getTag()));
        else
            answerOffer(panel, false);
    };
    label->runAction(Repeat::create(Sequence::create(DelayTime::create(1), tick), kOfferSeconds));
}

} // namespace

void Selection::askSwitchCard(int usesLeft, int timerSeconds)
{
    table_->removeChildByName(kPanel.name);
    Node* panel = addPlaced(table_, CSpriteResize::createWithFrame(atlasMisc, "toast", {37, 37, 50, 50}), kPanel);
    panel->setOpacity(0);
    panel->runAction(Spawn::create(EaseSineOut::create(MoveTo::create(0.6f, kRestingPlace)), FadeIn::create(0.5f)));

    // There are no advertisements to earn a swap with, so a player who has none left is given it.
    const bool gift = usesLeft <= 0 && timerSeconds <= 0;
    const std::string message =
        gift ? localized("game_askswitchads")
             : localized("game_askswitch") + '\n' + localized("remain") + getRewardRemainText(TimedReward::Change3);
    addSprite(panel, atlasMisc, "change3logo", {.position = {350, 320}});
    addLabel(panel, message, kMessage);
    addButton(panel, answerButton("btnno", 220, "no"), [panel] { answerOffer(panel, false); });
    addButton(panel, answerButton(gift ? "btnyesads" : "btnyes", 480, "yes"), [panel] { answerOffer(panel, true); });
    addSwapOfferSwitch(panel, {.position = {20, -25}, .anchor = Vec2::ANCHOR_MIDDLE_LEFT});
    addOfferCountdown(panel);
}
