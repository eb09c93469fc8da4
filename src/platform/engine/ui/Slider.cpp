#include "platform/engine/ui/Slider.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

#include <cmath>

namespace ax::ui {
namespace {

constexpr float kPressedBallScale = 1.1f;

void loadPart(Sprite& part, Texture2D* texture, Rect rect, bool rotated)
{
    if (texture && rect.size.isEmpty())
        rect.size = texture->getContentSize();
    part.setTexture(texture);
    part.setTextureRect(rect, rotated);
}

} // namespace

Slider* Slider::create(Texture2D* barTexture, const Rect& barRect, bool barRotated, Texture2D* ballTexture,
                       const Rect& ballRect, bool ballRotated)
{
    Slider* slider = createObject<Slider>();
    slider->loadBarTexture(barTexture, barRect, barRotated);
    slider->loadSlidBallTextureNormal(ballTexture, ballRect, ballRotated);
    return slider;
}

Slider::Slider() : bar_(Sprite::create()), progress_(Sprite::create()), ball_(Sprite::create())
{
    bar_->setAnchorPoint(Vec2::ZERO);
    progress_->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    for (Sprite* part : {bar_, progress_, ball_})
        addProtectedChild(part, -1);
    setTouchEnabled(true);
}

void Slider::loadBarTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    loadPart(*bar_, texture, rect, rotated);
    setContentSize(Size(bar_->getContentSize()));
}

void Slider::loadProgressBarTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    loadPart(*progress_, texture, rect, rotated);
    progressRect_ = progress_->getTextureRect();
    arrangeParts();
}

void Slider::loadSlidBallTextureNormal(Texture2D* texture, const Rect& rect, bool rotated)
{
    loadPart(*ball_, texture, rect, rotated);
}

void Slider::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    arrangeParts();
}

void Slider::setPercent(int percent)
{
    percent = std::clamp(percent, 0, maxPercent_);
    if (std::exchange(percent_, percent) == percent)
        return;
    arrangeParts();
    report(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::setMaxPercent(int maximum)
{
    maxPercent_ = std::max(0, maximum);
    setPercent(percent_);
    arrangeParts();
}

void Slider::arrangeParts()
{
    const Size size = getContentSize();
    const float share = maxPercent_ > 0 ? static_cast<float>(percent_) / static_cast<float>(maxPercent_) : 0;
    bar_->setContentSize(size);
    ball_->setPosition(size.width * share, size.height / 2);

    // The progress picture is cut off at the ball, not squeezed.
    Rect shown = progressRect_;
    shown.size.width *= share;
    const float barHeight = bar_->getTextureRect().size.height;
    progress_->setTextureRect(shown, progress_->isTextureRectRotated());
    progress_->setContentSize(size.width * share, barHeight > 0 ? shown.size.height * size.height / barHeight : 0);
    progress_->setPosition(0, size.height / 2);
}

void Slider::showBall(float scale, bool grey)
{
    ball_->setScale(scale);
    ball_->setGrey(grey, false);
}

void Slider::onPressStateChangedToNormal()
{
    showBall(1, false);
}

void Slider::onPressStateChangedToPressed()
{
    showBall(kPressedBallScale, false);
}

void Slider::onPressStateChangedToDisabled()
{
    showBall(1, true);
}

bool Slider::isTouchInside(Vec2 location) const
{
    return hitTest(location) || ball_->hitTest(location);
}

void Slider::followTouch()
{
    if (getWidth() <= 0)
        return;
    const float share = std::clamp((convertToNodeSpace(getTouchLocation()).x - grip_) / getWidth(), 0.0f, 1.0f);
    setPercent(static_cast<int>(std::lround(double{share} * maxPercent_)));
}

void Slider::pushDownEvent()
{
    Widget::pushDownEvent();
    grip_ = ball_->hitTest(getTouchLocation()) ? convertToNodeSpace(getTouchLocation()).x - ball_->getX() : 0;
    report(EventType::ON_SLIDEBALL_DOWN);
    followTouch();
}

void Slider::moveEvent()
{
    Widget::moveEvent();
    // The ball stays held when the pointer strays from the bar.
    setHighlighted(true);
    followTouch();
}

void Slider::releaseUpEvent()
{
    Widget::releaseUpEvent();
    report(EventType::ON_SLIDEBALL_UP);
}

void Slider::cancelUpEvent()
{
    Widget::cancelUpEvent();
    report(EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::report(EventType type)
{
    if (callback_)
        callback_(this, type);
}

} // namespace ax::ui
