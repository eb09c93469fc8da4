/*
 * Looks up keyed values by time: a binary search finds the neighbouring keys, and numbers are
 * blended between them while attachments switch at the key.
 */
#include "platform/skeleton/Timeline.h"

#include <algorithm>

namespace spine {

float Curve::at(float progress) const
{
    const float rest = 1 - progress;
    // The default heights reduce this to `progress` itself, a straight line.
    return 3 * rest * progress * (rest * first + progress * second) + progress * progress * progress;
}

float Timeline::valueAt(float time) const
{
    // The first key strictly later, so of two keys at one time the second counts and the division
    // below has no zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    return last.value + (next->value - last.value) * next->curve.at((time - last.time) / (next->time - last.time));
}

const std::string* AttachmentTimeline::attachmentAt(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &(next - 1)->attachment;
}

} // namespace spine
