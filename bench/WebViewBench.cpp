// What a web page costs the game. The second needs a display, such as that of xvfb-run.

#include "engine_ext/web/WebView.h"
#include "platform/desktop/BrowserMessages.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/window/GLView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace ax;

namespace {

/// The picture of the full-screen page, as the browser sends it.
void readPageFrame(benchmark::State& state)
{
    constexpr int32_t kWidth = 1038;
    constexpr int32_t kHeight = 580;
    const std::string pixels(size_t{kWidth} * kHeight * 4, '\x7f');
    const std::string bytes =
        encodeBrowserPacket(BrowserMessage::Frame, BrowserBody().add(kWidth).add(kHeight).add(pixels).bytes());
    BrowserPacketReader reader;
    for (auto _ : state) {
        reader.append(bytes);
        benchmark::DoNotOptimize(reader.next());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(readPageFrame)->Unit(benchmark::kMillisecond);

/// From a new view's first frame on stage to the end of its first page: the browser program starts each time.
void showFirstPage(benchmark::State& state)
{
    GLView::setGLContextAttrs({.visible = false});
    GLView* window = GLView::createWithRect("Benchmark", {Vec2::ZERO, {1280, 720}});
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    Director& director = *Director::getInstance();
    director.setGLView(window);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelomar-web-bench";
    FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    director.update(0);

    for (auto _ : state) {
        auto* view = ui::WebView::create();
        view->setContentSize({781, 368});
        view->loadHTMLString("<body style='background:#F6F0DF'><h1>Zelomar</h1></body>");
        scene->addChild(view);
        while (view->isLoading()) {
            director.update(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        view->removeFromParent();
        director.update(0);
    }
    director.shutDown();
    std::filesystem::remove_all(folder);
}
BENCHMARK(showFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
