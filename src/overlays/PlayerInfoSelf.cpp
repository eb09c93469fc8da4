// The own panel: the bar along the bottom of the table.

#include "overlays/PlayerInfo.h"

#include "foundation/Language.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "overlays/PanelMenu.h"
#include "overlays/SeatMarks.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"

#include <algorithm>

namespace {

using ax::Vec2;
using SEAT = PlayerInfo::SEAT;

constexpr int kBarZ = 301;
constexpr Vec2 kLeftCorner = Vec2::ANCHOR_BOTTOM_LEFT;
constexpr Vec2 kRightCorner = Vec2::ANCHOR_BOTTOM_RIGHT;

// The signal, the battery and the clock line up leftwards from here.
constexpr float kStatusRight = 1210;
// How far the signal and the battery each push the next item to the left when they are shown.
constexpr float kSignalWidth = 52;
constexpr float kBatteryWidth = 76;
// With this icon the battery is left out and the clock moves into its place.
constexpr int kNoBattery = -1;
// With this icon the battery is shown without a percentage.
constexpr int kUnknownCharge = 6;
constexpr float kClockSeconds = 5;

/// Covers the auto-play state and the status icons, all of which open the menu.
constexpr ButtonSpec kMenuArea{
    .position = {860, 0}, .anchor = kLeftCorner, .size = {350, 50}, .name = "menuarea", .focusOrder = -1, .z = 2};
constexpr LabelSpec kWind{.size = 28, .color = {0, 229, 255, 255}, .fill = {161, 11, 127, 30}, .name = "homewind"};
constexpr LabelSpec kCharge{.size = 20, .outline = {ax::Color4B::BLACK, 1}, .bold = true, .name = "level"};
constexpr LabelSpec kClock{.size = 32, .anchor = kRightCorner, .box = {109, 42}, .wrap = false, .name = "time"};
constexpr LabelSpec kPlayMode{
    .size = 26, .color = {0, 255, 0, 255}, .fill = {873, 9, 89, 34}, .wrap = false, .name = "automanual"};

std::string timeOfDay()
{
    return Function::formatTime("%H:%M");
}

// English has a whole text for each wind; the other languages put the wind and a common word
// together.
std::string seatWindText(uint8_t position)
{
    if (Language::languageIndex == Language::kEnglish)
        return localized(formatText("game_homefull%d", position));
    return localized(formatText("game_home%d", position)) + localized("game_home");
}

// The buttons keep the plain pointer to the menu, so the menu must live as long as the bar can be
// pressed.
ax::Node* makeBar(PanelMenu* menu)
{
    ax::Node* bar = atlasGameItem.createSprite("panel");
    const auto openMenu = [menu] { menu->show(); };
    addButton(
        bar,
        {.atlas = &atlasGameItem, .normal = "btnoption", .position = {1243, 25}, .name = "option", .focusOrder = -1},
        openMenu);
    addButton(bar, kMenuArea, openMenu);

    const std::string autoFrame = inScript("btnauto");
    addButton(bar,
              {.atlas = &atlasGameItem,
               .normal = autoFrame,
               .position = {793, 25},
               .name = "autobutton",
               .focusOrder = TableFocus::AutoPlay},
              [](CButton* button) {
                  // The button goes at once, without waiting for an answer to the event. The next
                  // updateSelf sets it by autoPlay_ again.
                  button->setVisible(false);
                  postTableEvent(TableEvent::AutoPlayOn);
              });

    ax::Label* clock = addLabel(bar, timeOfDay(), kClock);
    // The tick belongs to the label and ends with it, so the captured pointer stays good. The time
    // shown can lag by up to five seconds.
    clock->schedule([clock](float) { clock->setString(timeOfDay()); }, kClockSeconds, "tick");
    return bar;
}

void updatePlayer(ax::Node* bar, const SEAT& own)
{
    updateMasterTag(bar, {.position = {4, 3}, .anchor = kLeftCorner, .name = "master"},
                    own.master && !OnlineState::offlineMode);
    updateDealerTag(bar, {.position = {55, 3}, .anchor = kLeftCorner, .name = "zhuang"}, own);
    updateStreakTag(bar, {.position = {106, 3}, .anchor = kLeftCorner, .name = "zhuangcount"}, own);
    // Without a known wind the label is removed, or the wind of an earlier update would remain.
    if (own.position < kSeatCount)
        updateLabel(bar, seatWindText(own.position), kWind);
    else
        bar->removeChildByName(kWind.name);
    updateNickname(bar, own.nickname, {.box = {303, 11, 200, 30}, .name = "nickname", .z = 1});
    updateLabel(bar, formatThousands(own.points.toInt64()), kPointsLabel.filling({560, 11, 156, 30}).named("point"));
}

// Packs the items from the right: a shown item takes up its width, a missing one leaves no gap.
// With signal and battery the clock ends at 1210 - 52 - 76 = 1082, with the battery alone at 1134,
// with neither at 1210.
void updateStatus(ax::Node* bar, const SEAT& own, int batteryIcon, int batteryPercent)
{
    float right = kStatusRight;
    if (updateSignal(bar, {.position = {right, 4}, .anchor = kRightCorner, .name = "signal", .z = 1}, own))
        right -= kSignalWidth;

    ax::Node* battery = updateMark(bar, {.position = {right, 4}, .anchor = kRightCorner, .name = "battery"},
                                   batteryIcon == kNoBattery ? std::nullopt : std::optional(batteryIcon),
                                   [&] { return atlasGameItem.createSprite(formatText("battery%d", batteryIcon)); });
    if (battery) {
        // For an unknown charge the label is emptied, so that no earlier number stays on the
        // battery.
        updateLabel(battery, batteryIcon == kUnknownCharge ? "" : std::to_string(batteryPercent),
                    kCharge.at(battery->getCenter()));
        right -= kBatteryWidth;
    }
    // The clock is anchored at its lower right corner, so this x is where its text box ends.
    updateLabel(bar, timeOfDay(), kClock)->setPosition(right, 2);
}

void updatePlayMode(ax::Node* bar, bool autoPlay)
{
    bar->getChildByName("autobutton")->setVisible(!autoPlay);
    ax::Label* mode = updateLabel(bar, localized(autoPlay ? "game_auto" : "game_manual"), kPlayMode);
    if (!autoPlay) {
        // The blinking may stop halfway through a fade, so the full opacity has to be put back.
        mode->stopAllActions();
        mode->setOpacity(255);
    } else if (mode->getNumberOfRunningActions() == 0) {
        // Started only when nothing runs on the label: a change of points or battery also leads
        // here, and further blinks would pile up on the first.
        mode->runAction(
            ax::RepeatForever::create(ax::Sequence::create(ax::FadeOut::create(0.5f), ax::FadeIn::create(0.5f))));
    }
}

} // namespace

// Until the own record is there, nothing is drawn. The setters below store their values first, so
// a battery or auto-play state that came early shows with the first update that finds the record.
void PlayerInfo::updateSelf()
{
    const SEAT* own = findUser(ownUserId());
    if (!own)
        return;
    ax::Node* bar = updateMark(parent_, {.anchor = kLeftCorner, .name = "panelself", .z = kBarZ}, 0,
                               [this] { return makeBar(menu_.get()); });
    updatePlayer(bar, *own);
    updateStatus(bar, *own, batteryIcon_, batteryPercent_);
    updatePlayMode(bar, autoPlay_);
}

void PlayerInfo::setAutoPlay(bool on)
{
    autoPlay_ = on;
    updateSelf();
}

// An unchanged reading returns early and spares the update of the bar. The percentage is held
// within 0 to 100, so 104 is shown as 100.
void PlayerInfo::setBattery(int icon, int percent)
{
    if (icon == batteryIcon_ && percent == batteryPercent_)
        return;
    batteryIcon_ = icon;
    batteryPercent_ = std::clamp(percent, 0, 100);
    updateSelf();
}

void PlayerInfo::toggleMenu()
{
    if (menu_->isShown())
        menu_->hide();
    else
        menu_->show();
}
