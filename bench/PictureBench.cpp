// What it costs the game's frame to let go of a large animated picture while its worker still decodes: a 1200 x 1200
// GIF of noise, whose frames take a good part of a second each to decode. This needs a display, such as that of
// xvfb-run.

#include "platform/desktop/Process.h"
#include "support/files/TempFolder.h"
#include "support/journey/Journey.h"
#include "widgets/pictures/AGif.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

std::string noiseGif()
{
    const TempFolder folder;
    const std::optional<std::string> file =
        runProgram({"sh", "-ec",
                    "cd \"$0\"; export OMP_NUM_THREADS=1; for s in $(seq 16); do convert -size 1200x1200 xc: -seed $s "
                    "+noise Random PNG24:$s.png; done; convert -delay 20 -loop 0 $(seq -f %g.png 16) gif:-",
                    folder.path()});
    if (!file)
        throw std::runtime_error("ImageMagick made no GIF");
    return *file;
}

/// The frame in which the picture leaves its scene, as soon as the file's header has been read: its worker is then
/// busy with the first frame.
void BM_LetGoOfADecodingGif(benchmark::State& state)
{
    Journey game;
    const std::string file = noiseGif();
    double longest = 0;
    for (auto _ : state) {
        AnimateImage* image = game.add(AGif::create(ax::asBytes(file), 0, 1));
        game.awaitUntil([image] { return image->getContentSize().width > 0; });

        const Clock::time_point start = Clock::now();
        image->removeFromParent();
        game.step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds * 1000);

        // Until the decoder has seen that it may stop, and the node has gone with its frames.
        const Clock::time_point settled = Clock::now() + std::chrono::seconds(1);
        game.awaitUntil([settled] { return Clock::now() > settled; });
    }
    state.counters["longest ms"] = longest;
}

} // namespace

BENCHMARK(BM_LetGoOfADecodingGif)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
