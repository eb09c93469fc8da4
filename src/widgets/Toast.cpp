/*
 * Builds a message bubble and runs its whole life as one chain of actions. The constructor lays
 * out the bubble, the icon and the text, choosing between a one-line and a taller wrapped form.
 * `play` then hides the toast below its place and starts the chain, which ends by removing it.
 */
#include "widgets/Toast.h"

#include "platform/engine/actions/Actions.h"
#include "widgets/CSpriteResize.h"
#include "widgets/Labels.h"
#include "widgets/Sprites.h"

#include <algorithm>

namespace {

constexpr int kToastZ = 301;
constexpr ax::Vec2 kBubbleCentre{640, 200};
constexpr ax::Rect kBubbleInsets{37, 37, 50, 50};
constexpr float kBubbleWidth = 700;
constexpr float kOneLineHeight = 150;
constexpr float kWrappedHeight = 180;
constexpr float kMargin = 25;
constexpr float kTextWidth = 630;
constexpr float kIconX = 80;
constexpr float kIconRoom = 130;
constexpr float kMeasuringSize = 40;
constexpr float kTextSize = 36;

constexpr float kLeastSeconds = 1;
constexpr float kRiseSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;

} // namespace

Toast* Toast::create(const std::string& text, float seconds, int type, Callback onFinished)
{
    Toast* toast = ax::autoreleased(new Toast(text, type));
    toast->play(seconds, std::move(onFinished));
    return toast;
}

Toast::Toast(const std::string& text, int type)
{
    setLocalZOrder(kToastZ);
    // Measured at 40 although the text is drawn at 36, so text starts to wrap a little before it
    // would be 700 wide. The measuring label is never added to a parent.
    const bool wide = makeLabel(text, {.size = kMeasuringSize})->getContentSize().width > kBubbleWidth;
    const float height = wide ? kWrappedHeight : kOneLineHeight;
    ax::Node* bubble = addPlaced(this, CSpriteResize::createWithFrame(atlasMisc, "toast", kBubbleInsets),
                                 {.position = kBubbleCentre, .size = {kBubbleWidth, height}, .name = "bubble"});

    const bool hasIcon = type >= 1;
    if (hasIcon) {
        const std::string icon = "toast" + std::to_string(type);
        addSprite(bubble, atlasMisc, icon, {.position = {kIconX, height / 2}, .name = icon});
    }
    // The text ends at x 655 either way: with an icon it starts at 155 and is 500 wide, without
    // one it starts at 25 and is 630 wide.
    const float inset = hasIcon ? kIconRoom : 0;
    addLabel(bubble, text,
             {.size = kTextSize,
              .color = ax::Color4B::BLACK,
              .fill = {inset + kMargin, kMargin, kTextWidth - inset, height - 2 * kMargin},
              .wrap = wide,
              .name = "text"});
}

void Toast::play(float seconds, Callback onFinished)
{
    setOpacity(0);
    // Starts 200 lower, which puts the middle of the bubble on the parent's bottom edge.
    setPosition(0, -kBubbleCentre.y);
    auto* rise = ax::Spawn::create(ax::MoveTo::create(kRiseSeconds, ax::Vec2::ZERO), ax::FadeIn::create(kRiseSeconds));
    // The rise and the fade count towards the total: 3 seconds leave 2.2 for the stay, and the
    // least total of 1 still leaves 0.2.
    auto* stay = ax::DelayTime::create(std::max(kLeastSeconds, seconds) - kRiseSeconds - kFadeSeconds);
    const auto finish = [this, onFinished = std::move(onFinished)] {
        if (onFinished)
            onFinished(this);
    };
    // The callback comes before the removal, which may destroy the toast that it is handed.
    runAction(ax::Sequence::create(rise, stay, ax::FadeOut::create(kFadeSeconds), finish, ax::RemoveSelf::create()));
}
