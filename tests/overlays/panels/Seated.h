#pragma once

#include "foundation/OnlineState.h"
#include "overlays/PlayerInfo.h"
#include "platform/engine/text/Label.h"
#include "support/table/BareTable.h"
#include "widgets/CScrollText.h"

inline constexpr uint16_t kOwn = 1;
inline constexpr uint16_t kRight = 20;
inline constexpr uint16_t kOpposite = 30;
inline constexpr uint16_t kComputer = 0xFF01;

/// The text of the label or scrolling text of that name, or "(none)" when none is on screen.
inline std::string textOf(const Journey& game, std::string_view name)
{
    if (const auto* label = game.find<ax::Label>(name))
        return label->getString();
    const auto* text = game.find<CScrollText>(name);
    return text ? text->getString() : "(none)";
}

/// Three humans and a computer, with the own player in the east.
struct Seated : BareTable
{
    explicit Seated(uint8_t language = Language::kEnglish) : BareTable(language), info(node())
    {
        info.init();
        info.clearSeats();
        uint8_t seat = 0;
        for (uint16_t user : {kOwn, kRight, kOpposite, kComputer}) {
            const int role = 2 + 2 * seat;
            info.setPlayer(user, 1000 + user, seat);
            info.setPosition(user, seat, 0);
            info.setNameAndPoints(user, localized("nickname" + std::to_string(role)), 12500 * (seat + 1));
            info.setRoleId(user, role);
            info.setLevel(user, 1 + 8 * seat);
            ++seat;
        }
        info.refresh();
    }

    PlayerInfo info;
};
