/*
 * Interpolates a timer's percentage from the value found at the start; on any other kind of node
 * the time passes without effect.
 */
#include "platform/engine/actions/ProgressTo.h"

#include "platform/engine/render/ProgressTimer.h"

#include <cmath>

namespace ax {

void ProgressTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (const auto* timer = dynamic_cast<ProgressTimer*>(target))
        from_ = timer->getPercentage();
}

void ProgressTo::update(float progress)
{
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget()))
        timer->setPercentage(std::lerp(from_, to_, progress));
}

} // namespace ax
