/*
 * Keeps the named children of a seat panel in step with a seat record, and can be called again
 * whenever the record changes. Marks go through updateMark, which stores the shown value in the
 * child's tag and compares it on the next call, so an unchanged mark keeps its node and its
 * running action. Names work as keys, so two children of one parent must not share one. Labels and
 * nicknames are changed in place instead, and the avatar depends on two values, so it has its own
 * check.
 */
#include "overlays/SeatMarks.h"

#include "app/App.h"
#include "foundation/OnlineState.h"
#include "foundation/core/FormatText.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Avatar.h"
#include "widgets/CScrollText.h"

#include <algorithm>

namespace {

constexpr uint8_t kSignalLevels = 3;
constexpr LabelSpec kStreakNumber{.size = 34,
                                  .color = {246, 0, 14, 255},
                                  .outline = {{255, 253, 189, 255}, 1},
                                  .fill = {4, 7, 38, 38},
                                  .wrap = false,
                                  .lineSpacing = 38,
                                  .name = "number"};

// The value 0 stands for a mark that is merely there. An absent one has no value at all, so the
// two stay distinct.
std::optional<int> valueIf(bool present, int value = 0)
{
    return present ? std::optional(value) : std::nullopt;
}

bool isOnlineHuman(const PlayerInfo::SEAT& record)
{
    return !OnlineState::offlineMode && !isComputer(record.userId);
}

// A name counts as Latin only if each byte is below 0x80, so a single accented letter in UTF-8
// already selects the normal size.
void setNickname(CScrollText* text, std::string_view nickname, const NicknameSpec& spec)
{
    const bool latin = std::ranges::all_of(nickname, [](unsigned char byte) { return byte < 0x80; });
    text->setFontSize(latin && spec.latinSize > 0 ? spec.latinSize : spec.size);
    text->setString(nickname);
}

} // namespace

// Position 3 gives "winner_32" in English and "winner_30" otherwise, since inScript appends its
// digit directly.
std::string windBadgeFrame(uint8_t position)
{
    return inScript(formatText("winner_%d", position));
}

ax::Node* updateMark(ax::Node* parent, const Placement& placement, std::optional<int> value,
                     const std::function<ax::Node*()>& make)
{
    ax::Node* mark = parent->getChildByName(placement.name);
    // An empty optional equals no tag, so a missing value falls through to the removal below. On a
    // match only the position is taken over; a new scale or z order has no effect until the mark
    // is rebuilt.
    if (mark && mark->getTag() == value) {
        mark->setPosition(placement.position);
        return mark;
    }
    parent->removeChild(mark);
    if (!value)
        return nullptr;
    mark = addPlaced(parent, make(), placement);
    // The next call compares with this tag, so whatever changes the look of a mark has to be part
    // of its value.
    mark->setTag(*value);
    return mark;
}

ax::Node* updateMark(ax::Node* parent, const Placement& placement, bool present, const std::string& frame)
{
    return updateMark(parent, placement, valueIf(present), [&] { return atlasGameItem.createSprite(frame); });
}

ax::Label* updateLabel(ax::Node* parent, std::string_view text, const LabelSpec& spec)
{
    // The spec counts only when the label is first made; later calls change nothing but the text.
    auto* label = parent->getChildByName<ax::Label>(spec.name);
    if (!label)
        return addLabel(parent, text, spec);
    label->setString(text);
    return label;
}

CScrollText* addNickname(ax::Node* parent, std::string_view nickname, const NicknameSpec& spec)
{
    auto* text = CScrollText::create(spec.box, true);
    text->setAnchorPoint(ax::Vec2::ANCHOR_BOTTOM_LEFT);
    text->setTextColor(spec.color);
    text->enableBold();
    setNickname(text, nickname, spec);
    parent->addChild(text, spec.z, spec.name);
    return text;
}

CScrollText* updateNickname(ax::Node* parent, std::string_view nickname, const NicknameSpec& spec)
{
    auto* text = parent->getChildByName<CScrollText>(spec.name);
    if (!text)
        return addNickname(parent, nickname, spec);
    if (text->getString() != nickname)
        setNickname(text, nickname, spec);
    return text;
}

ax::Node* updateDealerTag(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record)
{
    return updateMark(parent, placement, record.streak > 0, inScript("tagzhuang"));
}

ax::Node* updateStreakTag(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record)
{
    // A streak of 1 gives 0 and so no tag, and a streak of 3 shows 2. The tag's own value stays 0
    // meanwhile, so the number changes in the label without a new sprite.
    const int handsKept = record.streak.toInt() - 1;
    ax::Node* tag = updateMark(parent, placement, handsKept > 0, "tagzhuang");
    if (tag)
        updateLabel(tag, std::to_string(handsKept), kStreakNumber);
    return tag;
}

ax::Node* updateMasterTag(ax::Node* parent, const Placement& placement, bool master)
{
    return updateMark(parent, placement, master, inScript("tagmaster"));
}

ax::Node* updateSignal(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record)
{
    // Levels 0 to 2 are shown, and a higher one takes the mark away. The level itself is the
    // value, so a change from 1 to 2 builds a new sprite.
    return updateMark(parent, placement, valueIf(isOnlineHuman(record) && record.signal < kSignalLevels, record.signal),
                      [&] { return atlasGameItem.createSprite(formatText("signal%d", record.signal)); });
}

void updateNearIpMark(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record)
{
    updateMark(parent, placement, valueIf(isOnlineHuman(record) && record.nearIp), [] {
        ax::Sprite* mark = atlasGameItem.createSprite("tagnearip");
        // One round takes 1.1 seconds and ends at scale 1, where the next begins. The mark's value
        // is constantly 0, so repeated updates keep the node and do not restart the pulse.
        mark->runAction(ax::RepeatForever::create(ax::Sequence::create(
            ax::ScaleTo::create(0.2f, 1.2f), ax::DelayTime::create(0.5f), ax::ScaleTo::create(0.4f, 1))));
        return mark;
    });
}

void updatePicture(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record)
{
    // Below kUploadedRoleId the upload id is treated as 0, so a change in it does not rebuild a
    // picture.
    const int uploadRoleId = record.roleId >= App::kUploadedRoleId ? record.uploadRoleId : 0;
    ax::Node* picture = parent->getChildByName(placement.name);
    if (picture && picture->getTag() == record.roleId && picture->getUserValue().asInt() == uploadRoleId)
        return;
    parent->removeChild(picture);
    addAvatar(parent, record.roleId, uploadRoleId, placement);
    // The new picture is looked up by the placement's name, and both ids are stored on it for the
    // comparison in the next call.
    picture = parent->getChildByName(placement.name);
    picture->setTag(record.roleId);
    picture->setUserValue(ax::Value(uploadRoleId));
}
