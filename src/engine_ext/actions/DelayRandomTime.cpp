#include "engine_ext/actions/DelayRandomTime.h"

#include "platform/engine/base/RandomHelper.h"

namespace ax {

namespace {

/// Uniform in [0, 1), from the 24 bits that a float can hold.
float randomFraction()
{
    return static_cast<float>(RandomHelper::getEngine()() >> 8) * 0x1p-24f;
}

} // namespace

DelayRandomTime::DelayRandomTime(float lower, float upper)
    : ActionInterval(lower + randomFraction() * (upper - lower)), lower_(lower), upper_(upper)
{
}

DelayRandomTime* DelayRandomTime::create(float lower, float upper)
{
    return autoreleased(new DelayRandomTime(lower, upper));
}

} // namespace ax
