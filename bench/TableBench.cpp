// What a frame of the table costs late in a hand, with melds and flowers at every seat, in either view. These need a
// display, such as that of xvfb-run.

#include "platform/engine/render/Renderer.h"
#include "platform/engine/window/GLView.h"
#include "support/play/TableDriver.h"

#include <benchmark/benchmark.h>

namespace {

/// A seeded offline game that reaches a late hand quickly.
constexpr uint32_t kSeed = 2;
constexpr int kPlayFrameRate = 20;
constexpr int kShowFrameRate = 60;
constexpr float kViewSwitchSeconds = 1.5f;

/// A table played to a late hand and left at the player's discard, in the view that the benchmark's argument names:
/// 1 for the perspective, 0 for the flat one.
class LateHand
{
public:
    explicit LateHand(const benchmark::State& state)
    {
        player.startOffline({.seed = kSeed, .speed = 1});
        game.setFrameRate(kPlayFrameRate);
        player.playUntil([this] { return player.isLateHand(); });
        game.setFrameRate(kShowFrameRate);
        if (state.range(0) == 0)
            player.pressMenu("mn_view");
        game.advance(kViewSwitchSeconds);
        // The first frame builds the programs, uploads the textures and renders the glyphs.
        game.capture();
    }

    void report(benchmark::State& state)
    {
        ax::Director& director = game.director();
        director.drawScene();
        state.counters["draw calls"] = director.getRenderer()->getDrawCallCount();
        state.counters["samples"] = director.getGLView()->getMultisamplingCount();
        state.counters["discards"] = static_cast<double>(player.tilesIn("ocean").size());
        state.SetLabel(state.range(0) ? "perspective" : "flat");
    }

    Game game;
    TableDriver player{game};
};

/// The main thread's share of a frame: update, batching and the draw calls, without waiting for the picture.
void updateAndBatchLateHand(benchmark::State& state)
{
    LateHand table(state);
    ax::Director& director = table.game.director();
    ax::Renderer& renderer = *director.getRenderer();
    ax::GLView& view = *director.getGLView();
    for (auto _ : state) {
        table.game.step();
        renderer.beginFrame(view.getFrameSize(), view.getViewPortRect(), director.getWinSize());
        // A software driver would otherwise sort the triangles into its tiles on this thread.
        renderer.pushScissor({});
        director.getRunningScene()->visit(renderer, {});
        renderer.popScissor();

        state.PauseTiming();
        view.swapBuffers();
        state.ResumeTiming();
    }
    table.report(state);
}
BENCHMARK(updateAndBatchLateHand)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300);

/// A whole frame as the game shows it; "frames" is how many of them a second.
void drawLateHand(benchmark::State& state)
{
    LateHand table(state);
    ax::Director& director = table.game.director();
    for (auto _ : state) {
        table.game.step();
        director.drawScene();
        director.getGLView()->swapBuffers();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    table.report(state);
}
BENCHMARK(drawLateHand)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
