// The info button: it opens the panel of the four players, and shows the round, the stakes and the table in turn.

#include "overlays/PlayerInfo.h"

#include "foundation/Language.h"
#include "foundation/OnlineState.h"
#include "foundation/SessionSettings.h"
#include "member/RewardText.h"
#include "overlays/SeatMarks.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableTerms.h"
#include "widgets/Buttons.h"

namespace {

// The button's two resting places: up while the panel is hidden, 105 units lower while it is
// shown.
constexpr ax::Vec2 kRaised{150, 625};
constexpr ax::Vec2 kLowered{150, 520};
// Two actions run on the button side by side. The tags let a new slide replace the old slide
// without ending the cycle of texts, and the other way round.
constexpr int kSlideActionTag = 32;
constexpr int kTextsActionTag = 3232;

constexpr LabelSpec kText{.size = 36,
                          .color = {228, 186, 2, 255},
                          .outline = {{91, 2, 15, 255}, 1},
                          .fill = {20, 13, 210, 40},
                          .wrap = false};

std::string stakesText()
{
    return formatText("%d/%d", SessionSettings::di, SessionSettings::tai);
}

std::string tableText()
{
    if (OnlineState::offlineMode)
        return localized("basefactor_title") + ":" + getRewardRemainText(TimedReward::Factor5x);
    return localized("game_table", OnlineState::serverName, SessionSettings::tableNumber);
}

/// The whole name of a wind, where the seat marks make do with a letter.
std::string windText(int position)
{
    return localized(formatText("game_wind%d", position));
}

// The wait and the call run on the button, while the fades run on the two labels, so the next
// step's three seconds start along with the fades. The labels are held as plain pointers and must
// live as long as the cycle does.
ax::FiniteTimeAction* changeText(ax::Node* from, ax::Node* to)
{
    return ax::Sequence::create(ax::DelayTime::create(3), [from, to] {
        from->runAction(ax::FadeOut::create(0.2f));
        to->runAction(ax::FadeIn::create(0.2f));
    });
}

} // namespace

void PlayerInfo::init()
{
    CButton* button = addButton(parent_,
                                {.atlas = &atlasGameItem,
                                 .normal = "info",
                                 .position = kRaised,
                                 .name = "infobutton",
                                 .focusOrder = -1,
                                 .z = TableZ::Marks},
                                [this] { showPlayerInfo(!infoShown_, true, false); });
    // moveInfoButton finds the arrow by this name and counts on it being there.
    addSprite(button, atlasGameItem, "arrow", {.position = {248, 32}, .name = "arrow"});
    applyViewMode();
}

// The direction comes from infoShown_, so the caller sets that flag first, as showPlayerInfo does.
// Without a button nothing happens.
void PlayerInfo::moveInfoButton(float seconds)
{
    ax::Node* button = parent_->getChildByName("infobutton");
    if (!button)
        return;

    ax::Node* arrow = button->getChildByName("arrow");
    arrow->stopAllActions();
    arrow->runAction(
        ax::Sequence::create(ax::DelayTime::create(0.25f), ax::RotateTo::create(0.5f, infoShown_ ? 180 : 0)));

    ax::ActionInterval* slide = ax::MoveTo::create(seconds, infoShown_ ? kLowered : kRaised);
    slide = infoShown_ ? ax::EaseSineOut::create(slide) : ax::EaseSineIn::create(slide);
    slide->setTag(kSlideActionTag);
    // The old slide has to go before the new one starts, or both would move the button. MoveTo
    // sets out from the present position, so a change of mind halfway does not jump.
    button->stopActionByTag(kSlideActionTag);
    button->runAction(slide);
}

// The code carries both the round's wind, counted from 1, and the dealer's seat. If either is out
// of range, the stored code and the texts stay as they were. A good code is stored even while
// there is no button.
void PlayerInfo::showHomeWind(uint8_t code)
{
    const int wind = roundWindOf(code) - 1;
    const int dealer = dealerSeatOf(code);
    if (wind < 0 || wind >= kSeatCount || dealer < 0 || dealer >= kSeatCount)
        return;
    homeWindCode_ = code;
    ax::Node* button = parent_->getChildByName("infobutton");
    if (!button)
        return;

    ax::Node* stakes = updateLabel(button, stakesText(), kText.named("ditai"));
    ax::Node* round = updateLabel(button, localized("game_homewind", windText(wind), windText(dealer)),
                                  kText.with(&LabelSpec::size, 34).named("homewind"));
    ax::Node* table = updateLabel(button, tableText(), kText.named("other"));
    // The round shows first. The cycle's first step, table to round, finds the round opaque
    // already, so the round stays for about six seconds; after that the texts change every three.
    for (ax::Node* text : {stakes, round, table}) {
        text->stopAllActions();
        text->setOpacity(text == round ? 255 : 0);
    }

    auto* turns = ax::RepeatForever::create(
        ax::Sequence::create(changeText(table, round), changeText(round, stakes), changeText(stakes, table)));
    turns->setTag(kTextsActionTag);
    // Without this, a second call would leave two cycles fading the same labels against each
    // other.
    button->stopActionByTag(kTextsActionTag);
    button->runAction(turns);
}

// Changes just the string, so the label keeps its opacity and its turn in the cycle. Before
// showHomeWind has made the label there is nothing to change.
void PlayerInfo::updateStakeText()
{
    const ax::Node* button = parent_->getChildByName("infobutton");
    if (auto* stakes = button ? button->getChildByName<ax::Label>("ditai") : nullptr)
        stakes->setString(stakesText());
}
