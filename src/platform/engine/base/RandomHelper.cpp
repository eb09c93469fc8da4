/*
 * Serves integers, reals and indices from one generator behind one mutex. Every draw passes
 * through the engine's call operator, which takes the lock, so callers must not hold it.
 */
#include "platform/engine/base/RandomHelper.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace ax {

namespace {

// Initialized at compile time, so constructors of globals can already lock it.
constinit std::mutex generatorMutex;

std::mt19937& generator()
{
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

} // namespace

uint32_t RandomHelper::Engine::operator()() const
{
    const std::scoped_lock lock(generatorMutex);
    return static_cast<uint32_t>(generator()());
}

void RandomHelper::Engine::seed(uint32_t value) const
{
    const std::scoped_lock lock(generatorMutex);
    generator().seed(value);
}

int RandomHelper::random_int(int from, int to)
{
    Engine engine;
    // The distribution requires its lower bound first, hence the sorting.
    return std::uniform_int_distribution(std::min(from, to), std::max(from, to))(engine);
}

float RandomHelper::random_real(float from, float to)
{
    // 24 bits are all that a float holds; more could round up to 1.
    const float unit = static_cast<float>(getEngine()() >> 8) * 0x1p-24f;
    return from + unit * (to - from);
}

int RandomHelper::randomIndex(int count)
{
    // Dropping one bit keeps the number within int, so the remainder is never negative.
    return count > 0 ? static_cast<int>(getEngine()() >> 1) % count : 0;
}

} // namespace ax
