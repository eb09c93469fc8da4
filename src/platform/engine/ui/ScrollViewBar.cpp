#include "platform/engine/ui/ScrollViewBar.h"

#include "platform/engine/render/Renderer.h"

namespace ax::ui {
namespace {

constexpr float kThickness = 6;
constexpr float kMargin = 3;
constexpr float kShortest = 24;
constexpr Color3B kColor(52, 65, 87);
constexpr uint8_t kOpacity = 140;

struct Span
{
    float start = 0;
    float length = 0;
};

Span spanOf(float viewLength, float contentLength, float offset)
{
    if (contentLength <= viewLength)
        return {};
    const float track = viewLength - 2 * kMargin;
    const float length = std::min(track, std::max(kShortest, track * viewLength / contentLength));
    const float progress = std::clamp(offset / (viewLength - contentLength), 0.0f, 1.0f);
    return {kMargin + (track - length) * progress, length};
}

} // namespace

ScrollViewBar* ScrollViewBar::addTo(extension::ScrollView* view)
{
    ScrollViewBar* bar = autoreleased(new ScrollViewBar(*view));
    bar->setColor(kColor);
    bar->setOpacity(kOpacity);
    bar->scheduleUpdate();
    view->addProtectedChild(bar, 1);
    return bar;
}

void ScrollViewBar::update(float)
{
    const Size view = view_.getViewSize();
    const Size content = view_.getContainer()->getContentSize();
    const Vec2 offset = view_.getContentOffset();
    if (view_.getDirection() == extension::ScrollView::Direction::HORIZONTAL) {
        const Span span = spanOf(view.width, content.width, offset.x);
        setPosition(span.start, kMargin);
        setContentSize(span.length, kThickness);
    } else {
        const Span span = spanOf(view.height, content.height, offset.y);
        setPosition(view.width - kMargin - kThickness, span.start);
        setContentSize(kThickness, span.length);
    }
}

void ScrollViewBar::draw(Renderer& renderer, const AffineTransform& transform)
{
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawQuad(Quad::of({Vec2::ZERO, getContentSize()}, color), transform, {});
}

} // namespace ax::ui
