// How much memory the real program holds at the offline table, drawn by the software renderer. This needs a
// display, such as that of xvfb-run.

#include "support/desktop/ScopedEnvironment.h"
#include "support/files/TempFolder.h"
#include "support/program/OfflineMoves.h"
#include "support/program/RunningProgram.h"

#include <benchmark/benchmark.h>

namespace {

/// Into the hand, with the player's decisions left to auto-play.
constexpr double kPlaySeconds = 20;
/// Until the seats and the own panel are there.
constexpr double kOpeningSeconds = 3;
constexpr double kMegabyte = 1024 * 1024;

/// A first start: the nickname, the start button, the table; resident memory then and a while into the hand.
void residentMemoryAtTheTable(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder home;
        const ScopedEnvironment data("XDG_DATA_HOME", home.path());
        const ScopedEnvironment software("LIBGL_ALWAYS_SOFTWARE", "1");
        const ProgramEnvironment environment;
        RunningProgram program({"/offline"});
        offline::enterNickname(program, "Tester");
        offline::startTable(program);
        offline::pause(kOpeningSeconds);
        state.counters["at the table MB"] = static_cast<double>(program.residentBytes()) / kMegabyte;
        program.click(offline::kAutoPlay);
        offline::pause(kPlaySeconds);
        state.counters["in the hand MB"] = static_cast<double>(program.residentBytes()) / kMegabyte;
        program.closeWindow();
        program.awaitExit();
    }
}
BENCHMARK(residentMemoryAtTheTable)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
