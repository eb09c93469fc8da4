// What a frame costs. These need a display, such as that of xvfb-run.

#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/window/GLView.h"

#include <benchmark/benchmark.h>

using namespace ax;

namespace {

constexpr Size kWindowSize{1280, 720};
constexpr float kFrameSeconds = 1.f / 60;
constexpr int kLabelCount = 50;

RefPtr<Texture2D> translucentTexture(int width, int height)
{
    Image image;
    image.initWithSize(width, height);
    std::ranges::fill(image.getData(), 200);
    return Texture2D::fromImage(image);
}

Vec2 randomPoint()
{
    return {RandomHelper::random_real(0, kWindowSize.width), RandomHelper::random_real(0, kWindowSize.height)};
}

void addMovingTiles(Scene& scene, int count)
{
    const RefPtr<Texture2D> atlas = translucentTexture(1024, 1024);
    for (int i = 0; i < count; ++i) {
        Sprite* tile = Sprite::createWithTexture(atlas, Rect(float(i % 10 * 100), float(i % 7 * 140), 96, 128));
        tile->setScale(0.5f);
        tile->setPosition(randomPoint());
        tile->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(1, 40, 20), MoveBy::create(1, -40, -20))));
        scene.addChild(tile);
    }
}

void addLabels(Scene& scene)
{
    for (int i = 0; i < kLabelCount; ++i) {
        Label* label = Label::createWithSystemFont("自摸 " + std::to_string(i * 137), "sans-serif", 24);
        label->setPosition(randomPoint());
        scene.addChild(label);
    }
}

/// Opens a hidden window on an empty scene; null when there is no display.
Scene* openScene(benchmark::State& state, int samples)
{
    GLView::setGLContextAttrs({.multisamplingCount = samples, .visible = false});
    GLView* view = GLView::createWithRect("Benchmark", {Vec2::ZERO, kWindowSize});
    if (!view) {
        state.SkipWithError("no display");
        return nullptr;
    }
    Director::getInstance()->setGLView(view);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

/// The first frame builds the programs, uploads the textures and renders the glyphs.
Director& warmUp()
{
    Director& director = *Director::getInstance();
    director.update(kFrameSeconds);
    director.captureScreen();
    return director;
}

void close(benchmark::State& state)
{
    state.counters["draw calls"] = Director::getInstance()->getRenderer()->getDrawCallCount();
    state.counters["samples"] = Director::getInstance()->getGLView()->getMultisamplingCount();
    Director::getInstance()->shutDown();
}

/// The main thread's share of a frame: update, batching and the draw calls, without waiting for the picture.
void updateAndBatchSprites(benchmark::State& state)
{
    Scene* scene = openScene(state, 0);
    if (!scene)
        return;
    addMovingTiles(*scene, 1000);
    addLabels(*scene);

    Director& director = warmUp();
    Renderer& renderer = *director.getRenderer();
    for (auto _ : state) {
        director.update(kFrameSeconds);
        renderer.beginFrame(kWindowSize, {Vec2::ZERO, kWindowSize}, kWindowSize);
        // A software driver would otherwise sort the triangles into its tiles on this thread.
        renderer.pushScissor({});
        scene->visit(renderer, {});
        renderer.popScissor();

        state.PauseTiming();
        director.getGLView()->swapBuffers();
        state.ResumeTiming();
    }
    close(state);
}
BENCHMARK(updateAndBatchSprites)->Unit(benchmark::kMillisecond)->Iterations(200);

/// A whole frame of about the table's weight, with the given number of samples a pixel.
void drawTableFrame(benchmark::State& state)
{
    Scene* scene = openScene(state, static_cast<int>(state.range(0)));
    if (!scene)
        return;
    for (int layer = 0; layer < 2; ++layer) {
        Sprite* backdrop = Sprite::createWithTexture(translucentTexture(1280, 720));
        backdrop->setAnchorPoint(Vec2::ZERO);
        scene->addChild(backdrop);
    }
    addMovingTiles(*scene, 300);
    addLabels(*scene);

    Director& director = warmUp();
    for (auto _ : state) {
        director.update(kFrameSeconds);
        director.drawScene();
        director.getGLView()->swapBuffers();
    }
    close(state);
}
BENCHMARK(drawTableFrame)
    ->Arg(0)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
