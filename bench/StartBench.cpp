#include "support/desktop/ScopedEnvironment.h"
#include "support/files/TempFolder.h"
#include "support/program/RunningProgram.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// From starting the process with an empty writable folder until the splash is on the display.
void startUntilFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder home;
        const ScopedEnvironment data("XDG_DATA_HOME", home.path());
        const auto start = std::chrono::steady_clock::now();
        RunningProgram program;
        program.awaitPicture();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(startUntilFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
