/*
 * Counts a label from the previous target to a new one, driven by an action whose progress runs
 * from 0 to 1. setNumber stores both ends, showProgress works out the figure between them and
 * showValue writes it. counting_ is set from the start of a count, its delay included, until the
 * target is shown, so that leaving the scene knows whether to jump there.
 */
#include "widgets/CNumberAnim.h"

#include "foundation/core/Text.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Labels.h"

#include <utility>

namespace {

constexpr float kFontShare = 0.9f;
/// About thirty rewrites for a count, whatever the frame rate.
constexpr float kLeastStep = 0.0333f;

} // namespace

CNumberAnim* CNumberAnim::create(float width, float height, std::string_view fontFile)
{
    return ax::autoreleased(new CNumberAnim(width, height, fontFile));
}

CNumberAnim::CNumberAnim(float width, float height, std::string_view fontFile)
    : label_(addLabel(this, "",
                      {.size = kFontShare * height, .fill = {0, 0, width, height}, .wrap = false, .font = fontFile}))
{
    // The label got its box from the fill above, so only the node's own size is left to set.
    Node::setContentSize({width, height});
}

void CNumberAnim::setContentSize(const ax::Size& size)
{
    Node::setContentSize(size);
    label_->setDimensions(size.width, size.height);
}

void CNumberAnim::setNumber(const CryptNum& value, float duration, float delay)
{
    // The old count has to stop first, or two would write to the label in turn.
    stopAllActions();
    from_ = target_;
    target_ = value;
    counting_ = false;
    if (from_ == target_ || duration <= 0) {
        showValue(target_.toInt64());
        return;
    }
    counting_ = true;
    shownProgress_ = 0;
    auto* count = ax::ActionFloat::create(duration, 0, 1, [this](float progress) { showProgress(progress); });
    runAction(ax::Sequence::create(delay > 0 ? ax::DelayTime::create(delay) : nullptr,
                                   ax::EaseCubicActionInOut::create(count)));
}

void CNumberAnim::setThousandsSeparator(bool separated)
{
    separated_ = separated;
    showValue(target_.toInt64());
}

void CNumberAnim::setTextColor(ax::Color4B color)
{
    label_->setTextColor(color);
}

const std::string& CNumberAnim::getString() const
{
    return label_->getString();
}

void CNumberAnim::onExitTransitionDidStart()
{
    // Leaving a scene stops its actions, the count among them.
    if (std::exchange(counting_, false))
        showValue(target_.toInt64());
    Node::onExitTransitionDidStart();
}

void CNumberAnim::showProgress(float progress)
{
    // Tested before the step size, so the exact target is written however small the last step was.
    if (progress >= 1) {
        counting_ = false;
        showValue(target_.toInt64());
    } else if (progress - shownProgress_ >= kLeastStep) {
        shownProgress_ = progress;
        // Floating point keeps the difference of two far apart values from overflowing. From 100
        // to 400, a progress of 0.5 shows 250.
        const auto from = static_cast<long double>(from_.toInt64());
        showValue(static_cast<int64_t>(from + (target_.toInt64() - from) * progress));
    }
}

void CNumberAnim::showValue(int64_t value)
{
    label_->setString(separated_ ? formatThousands(value) : std::to_string(value));
}
