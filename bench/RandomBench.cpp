#include "platform/engine/base/RandomHelper.h"

#include <benchmark/benchmark.h>

namespace {

// Every store of a protected number draws twice, under the generator's lock.
void sharedRandomDraw(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(ax::RandomHelper::random_int(1, 1000));
}
BENCHMARK(sharedRandomDraw);

} // namespace
