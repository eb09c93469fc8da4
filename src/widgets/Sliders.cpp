/*
 * Builds a slider from three atlas frames: the ball, the bar and the progress strip.
 */
#include "widgets/Sliders.h"

namespace {

struct Frame
{
    // Filled in the body, after the default initializers have run; in the initializer list, `rect`
    // and `rotated` would be reset after the lookup had set them.
    explicit Frame(std::string_view name) { texture = atlasMisc.getTexture(name, rect, rotated); }

    ax::Texture2D* texture = nullptr;
    ax::Rect rect;
    bool rotated = false;
};

} // namespace

ax::ui::Slider* addSlider(ax::Node* parent, const Placement& placement)
{
    const Frame ball("slider0"), bar("slider1"), progress("slider2");
    auto* slider = ax::ui::Slider::create(bar.texture, bar.rect, bar.rotated, ball.texture, ball.rect, ball.rotated);
    slider->loadProgressBarTexture(progress.texture, progress.rect, progress.rotated);
    return addPlaced(parent, slider, placement);
}
