/*
 * Serves random numbers from two separate sources: a generator private to this code, which
 * `seedRandom` restarts, and the engine's shared one.
 */
#include "foundation/core/Random.h"

#include "platform/engine/base/RandomHelper.h"

#include <algorithm>
#include <random>

namespace {

std::mt19937& generator()
{
    // Until it is seeded, it runs from the library's fixed default seed.
    static std::mt19937 instance;
    return instance;
}

} // namespace

void seedRandom(uint32_t seed)
{
    generator().seed(seed);
}

uint32_t randomInt32()
{
    return static_cast<uint32_t>(generator()());
}

int randomInt31()
{
    return static_cast<int>(randomInt32() >> 1);
}

uint32_t randomRange(uint32_t from, uint32_t to)
{
    auto engine = ax::RandomHelper::getEngine();
    // The ends may come in either order; the distribution itself needs the smaller one first.
    return std::uniform_int_distribution(std::min(from, to), std::max(from, to))(engine);
}

int randomNonNegative()
{
    return static_cast<int>(ax::RandomHelper::getEngine()() >> 1);
}
