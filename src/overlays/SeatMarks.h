#pragma once

// What the seat panels and the own panel have in common. Each `update` function brings one named child of a panel in
// line with a seat record: it builds the child, changes it or takes it away.

#include "overlays/PlayerInfo.h"
#include "widgets/Labels.h"
#include "widgets/Sprites.h"

#include <optional>

class CScrollText;

struct NicknameSpec
{
    ax::Rect box;
    ax::Color4B color = ax::Color4B::WHITE;
    float size = 28;
    /// For a name in Latin letters, which runs longer; 0 for the same size.
    float latinSize = 0;
    std::string_view name;
    int z = 0;
};

inline constexpr ax::Color4B kNicknameColor{127, 248, 255, 255};
inline constexpr LabelSpec kPointsLabel{
    .size = 24, .color = {245, 212, 1, 255}, .outline = {{96, 0, 14, 255}, 1}, .wrap = false, .lineSpacing = 30};

/// The round badge of a table position.
std::string windBadgeFrame(uint8_t position);

/// The child that the placement names, or null without a value. It is made anew only when the value differs from the
/// one that it shows.
ax::Node* updateMark(ax::Node* parent, const Placement& placement, std::optional<int> value,
                     const std::function<ax::Node*()>& make);
/// The same for a frame of the table's atlas that is there or not.
ax::Node* updateMark(ax::Node* parent, const Placement& placement, bool present, const std::string& frame);

ax::Label* updateLabel(ax::Node* parent, std::string_view text, const LabelSpec& spec);
CScrollText* addNickname(ax::Node* parent, std::string_view nickname, const NicknameSpec& spec);
CScrollText* updateNickname(ax::Node* parent, std::string_view nickname, const NicknameSpec& spec);

ax::Node* updateDealerTag(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record);
/// The number of hands for which the dealer has kept the deal, from the second on.
ax::Node* updateStreakTag(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record);
ax::Node* updateMasterTag(ax::Node* parent, const Placement& placement, bool master);
/// These two show only online, and not for a computer.
ax::Node* updateSignal(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record);
void updateNearIpMark(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record);
/// The placement gives the picture's size.
void updatePicture(ax::Node* parent, const Placement& placement, const PlayerInfo::SEAT& record);
