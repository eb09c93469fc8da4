#pragma once

#include "platform/engine/ui/Widget.h"

namespace ax {
class Sprite;
class Texture2D;
} // namespace ax

namespace ax::ui {

/// A ball that the player drags along a bar, for a value from 0 to a maximum. Its parts are areas of textures; an
/// area with a side of 0 has the whole texture's size. It takes the bar's size, and another one stretches the bar.
class Slider : public Widget
{
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using Callback = std::function<void(Slider*, EventType)>;

    static Slider* create(Texture2D* barTexture, const Rect& barRect, bool barRotated, Texture2D* ballTexture,
                          const Rect& ballRect, bool ballRotated);
    Slider();

    void loadBarTexture(Texture2D* texture, const Rect& rect, bool rotated);
    /// Shown over the bar, from its left end to the ball.
    void loadProgressBarTexture(Texture2D* texture, const Rect& rect, bool rotated);
    void loadSlidBallTextureNormal(Texture2D* texture, const Rect& rect, bool rotated);

    /// Kept within 0 and the maximum. A change is reported to the listener, as a drag is.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    /// 100 at first.
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return maxPercent_; }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    using Widget::setContentSize;
    void setContentSize(const Size& size) override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

    bool isTouchInside(Vec2 location) const override;
    void pushDownEvent() override;
    void moveEvent() override;
    void releaseUpEvent() override;
    void cancelUpEvent() override;

private:
    void showBall(float scale, bool grey);
    void followTouch();
    void arrangeParts();
    void report(EventType type);

    Sprite* bar_;
    Sprite* progress_;
    Sprite* ball_;
    Rect progressRect_;
    int percent_ = 0;
    int maxPercent_ = 100;
    /// From the ball's middle to where it was taken hold of.
    float grip_ = 0;
    Callback callback_;
};

} // namespace ax::ui
