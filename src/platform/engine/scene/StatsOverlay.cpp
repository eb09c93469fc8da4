/*
 * Adds up frame times until half a second has gathered, then writes the averages into a label and
 * starts over. The label is visited directly when the overlay is drawn.
 */
#include "platform/engine/scene/StatsOverlay.h"

#include "platform/engine/text/Label.h"

#include <fmt/format.h>

namespace ax {

namespace {

constexpr float kPeriodSeconds = 0.5f;
constexpr float kFontSize = 20;
constexpr Vec2 kCorner{8, 6};

} // namespace

StatsOverlay::StatsOverlay() : label_(Label::createWithSystemFont("", "", kFontSize))
{
    label_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label_->setPosition(kCorner);
    label_->setTextColor(Color4B::WHITE);
    label_->enableOutline(Color4B::BLACK, 2);
}

StatsOverlay::~StatsOverlay() = default;

void StatsOverlay::countFrame(float seconds)
{
    seconds_ += seconds;
    ++frames_;
    if (seconds_ < kPeriodSeconds)
        return;
    // 30 frames in 0.5 seconds give 60.0 fps and 16.7 ms; the draw calls are the last count noted,
    // not an average.
    text_ = fmt::format("{:.1f} fps  {:.1f} ms  {} draws", frames_ / seconds_, 1000 * seconds_ / frames_, drawCalls_);
    label_->setString(text_);
    seconds_ = 0;
    frames_ = 0;
}

void StatsOverlay::draw(Renderer& renderer)
{
    label_->visit(renderer, {});
}

} // namespace ax
