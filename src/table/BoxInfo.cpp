/*
 * Draws a box with one lamp per seat and a tile counter, and finds it again by its name on the
 * table node instead of keeping a pointer. From show until the winds arrive, a repeating action on
 * the box moves the light from lamp to lamp. setSeatWinds ends that round, after which setTurn
 * decides which lamp is lit. Blinking runs as an action on the lamp itself, apart from the box's
 * own action.
 */
#include "table/BoxInfo.h"

#include "foundation/Language.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableTerms.h"
#include "widgets/Labels.h"
#include "widgets/Sprites.h"

using namespace ax;

namespace {

constexpr Placement kBox{
    .position = {850, 524}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "boxinfo", .z = TableZ::WindBox};
constexpr Placement kRemain{
    .position = {41, 35}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = {40, 34}, .name = "remain", .z = 1};
constexpr LabelSpec kCount{.size = 26, .fill = {0, 0, 40, 34}, .wrap = false, .name = "count"};
constexpr LabelSpec kWind{.size = 18, .outline = {Color4B::BLACK, 1}, .name = "home"};

constexpr Color3B kLit = Color3B::WHITE;
constexpr Color3B kDim{100, 100, 100};

struct Lamp
{
    std::string_view name;
    std::string_view frame;
    Vec2 position;
    /// Of the wind's name, which keeps these distances from the lamp's left and right end.
    Align align;
    float leftMargin = 0;
    float rightMargin = 0;
};

constexpr Lamp kLamps[kSeatCount] = {
    {"seat0", "box0", {12, 13}, Align::Bottom},
    {"seat1", "box1", {62, 13}, Align::Right, 0, 2},
    {"seat2", "box2", {14, 54}, Align::Top},
    {"seat3", "box3", {12, 13}, Align::Left, 2, 0},
};

void addLamp(Node* box, const Lamp& lamp)
{
    Sprite* light = addSprite(box, atlasGameItem, lamp.frame,
                              {.position = lamp.position, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = lamp.name});
    light->setColor(kDim);
    // The winds of the dim seats have to be read too.
    light->setCascadeColorEnabled(false);
    // The margins cut the label's area at the sides. The lamp of seat 3 starts its area 2 to the
    // right and that of seat 1 ends 2 early; both are 2 narrower than the lamp.
    const Rect area{lamp.leftMargin, 0, light->getWidth() - lamp.leftMargin - lamp.rightMargin, light->getHeight()};
    addLabel(light, "", kWind.filling(area).with(&LabelSpec::align, lamp.align));
}

void lightOnly(const Node& box, int litSeat)
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Node* lamp = box.getChildByName(kLamps[seat].name);
        // A blink still running would go on tinting the lamp and overwrite the colour set next.
        lamp->stopAllActions();
        lamp->setColor(seat == litSeat ? kLit : kDim);
    }
}

void cycleHighlight(Node* box)
{
    // The box's tag remembers the lit seat from one call to the next.
    box->setTag(seatAfter(box->getTag()));
    lightOnly(*box, box->getTag());
}

FiniteTimeAction* blinkThrice(float fade)
{
    // Three rounds of two fades, so the whole takes six times the given fade and ends lit.
    return Repeat::create(Sequence::create(TintTo::create(fade, kDim), TintTo::create(fade, kLit)), 3);
}

} // namespace

void BoxInfo::show()
{
    // A second call must not add another box or start a second round of the light.
    if (findBox()) {
        setVisible(true);
        return;
    }
    Sprite* box = addSprite(table_, atlasGameItem, "box", kBox);
    for (const Lamp& lamp : kLamps)
        addLamp(box, lamp);
    addLabel(addSprite(box, atlasGameItem, "boxc", kRemain), "", kCount);
    box->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.3f), CallFuncN::create(cycleHighlight))));
}

void BoxInfo::setVisible(bool visible)
{
    if (Node* box = findBox())
        box->setVisible(visible);
}

void BoxInfo::setSeatWinds(std::span<const uint8_t, kSeatCount> positions)
{
    Node* box = findBox();
    if (!box)
        return;
    // The round has to stop first, or its next step would light a lamp again. The blinking of the
    // lamps is ended by lightOnly.
    box->stopAllActions();
    lightOnly(*box, ViewSeat::None);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // A position outside the seat range marks an empty seat, whose label is cleared.
        const bool seated = positions[seat] < kSeatCount;
        auto* wind = box->getChildByName(kLamps[seat].name)->getChildByName<Label>(kWind.name);
        wind->setString(seated ? localized("game_home" + std::to_string(positions[seat])) : "");
    }
}

void BoxInfo::setTurn(uint8_t seat, uint8_t seconds)
{
    const Node* box = findBox();
    if (!box)
        return;
    lightOnly(*box, seat);
    // Without a seat nothing is lit; with 0 seconds the light stays steady.
    if (seat >= kSeatCount || seconds == 0)
        return;
    // For 18 seconds this is 6, which gives fades of 1, 1/2 and 1/3 second. The three groups of
    // six fades then last 6, 3 and 2 seconds.
    const float third = seconds / 3.f;
    box->getChildByName(kLamps[seat].name)
        ->runAction(Sequence::create(blinkThrice(third / 6), blinkThrice(third / 12), blinkThrice(third / 18),
                                     TintTo::create(0.1f, kLit)));
}

void BoxInfo::setRemain(int count)
{
    if (const Node* box = findBox())
        box->getChildByName<Label>(kCount.name, true)
            ->setString(count == 0 ? "" : std::to_string(static_cast<uint8_t>(count)));
}

Node* BoxInfo::findBox() const
{
    return table_->getChildByName(kBox.name);
}
