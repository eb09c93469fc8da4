#pragma once

// Labels in the game's font, described by data:
//     addLabel(this, localized("option_speed"), {.size = 36, .outline = {kNavy, 2}, .fill = {40, 230, 160, 44}});

#include "platform/engine/text/Label.h"

inline constexpr std::string_view kGameFont = "fonts/font.ttc";

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct LabelOutline
{
    ax::Color4B color = ax::Color4B::BLACK;
    /// 0 for none.
    float width = 0;
};

struct LabelShadow
{
    /// Transparent for none.
    ax::Color4B color = ax::Color4B::TRANSPARENT;
    ax::Vec2 offset{2, -2};
};

inline constexpr LabelOutline kBlackOutline{ax::Color4B::BLACK, 2};

struct LabelSpec
{
    float size = 30;
    ax::Color4B color = ax::Color4B::WHITE;
    LabelOutline outline;
    LabelShadow shadow;
    bool bold = false;
    bool italic = false;

    ax::Vec2 position;
    ax::Vec2 anchor = ax::Vec2::ANCHOR_MIDDLE;
    /// A side of 0 follows the text.
    ax::Size box;
    /// In place of the three above: the label fills this rectangle of its parent, anchored at the bottom left.
    ax::Rect fill;

    Align align = Align::Center;
    /// What becomes of a text that is too large for its box.
    ax::TextOverflow overflow = ax::TextOverflow::SHRINK;
    bool wrap = true;
    /// From one baseline to the next; 0 for the font's own.
    float lineSpacing = 0;
    /// Empty for the system font, which also stands in for a file that cannot be used.
    std::string_view font = kGameFont;

    std::string_view name;
    int z = 0;

    // Copies for a style that is used in several places: `kCaption.at({40, 230})`. The general one comes first, as
    // clang evaluates the others at compile time only once it has seen its body.
    template <class T>
    constexpr LabelSpec with(T LabelSpec::*member, std::type_identity_t<T> value) const
    {
        LabelSpec copy = *this;
        copy.*member = value;
        return copy;
    }
    constexpr LabelSpec at(ax::Vec2 place) const { return with(&LabelSpec::position, place); }
    constexpr LabelSpec filling(ax::Rect area) const { return with(&LabelSpec::fill, area); }
    constexpr LabelSpec named(std::string_view newName) const { return with(&LabelSpec::name, newName); }
};

/// Never null.
ax::Label* makeLabel(std::string_view text, const LabelSpec& spec);
ax::Label* addLabel(ax::Node* parent, std::string_view text, const LabelSpec& spec);
