/*
 * Drives the game frame by frame: `update` advances actions and timers, switches scenes and drains
 * the autorelease pool, and `drawScene` paints the result when there is a view. A requested scene
 * waits in `nextScene_` until `switchScenes` takes it up near the end of an update. A fade stands
 * in as the running scene until it is done, then hands over to the scene it carries. `shutDown`
 * takes things apart in an order that matters, because callbacks and the worker thread still use
 * the services while they end.
 */
#include "platform/engine/scene/Director.h"

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/http/HttpClient.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/AsyncTaskPool.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/Scheduler.h"
#include "platform/engine/scene/StatsOverlay.h"
#include "platform/engine/scene/TransitionFade.h"
#include "platform/engine/window/Application.h"
#include "platform/engine/window/GLView.h"

#include <algorithm>

namespace ax {
namespace {

constexpr Size kSizeWithoutView{1280, 720};

void enter(Node& root)
{
    // Both calls come at once, as nothing fades in here.
    root.onEnter();
    root.onEnterTransitionDidFinish();
}

void leave(Node& root)
{
    root.onExitTransitionDidStart();
    root.onExit();
    root.cleanup();
}

TransitionFade* asTransition(Scene* scene)
{
    return dynamic_cast<TransitionFade*>(scene);
}

} // namespace

Director* Director::getInstance()
{
    // Never destroyed: nodes held by globals and threads that end late still reach for it.
    static Director* const director = new Director;
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()), textureCache_(std::make_unique<TextureCache>())
{
}

Director::~Director() = default;

void Director::setGLView(GLView* view)
{
    if (view == view_)
        return;
    // The renderer goes while the old view is still held, and a new one is made only once the new
    // view is in place. So a renderer exists exactly while a view does.
    renderer_.reset();
    view_ = view;
    if (view_) {
        renderer_ = std::make_unique<Renderer>();
        logInfo("ActionManager running in sort map");
    }
}

Size Director::getWinSize() const
{
    return view_ ? view_->getDesignResolutionSize() : kSizeWithoutView;
}

void Director::replaceScene(Scene* scene)
{
    if (!scene || scene == nextScene_ || scene == runningScene_)
        return;
    // The scene that gives way here has not entered yet, so it is cleaned up without the exit
    // calls. A waiting fade carries a second scene, which needs the same.
    if (nextScene_) {
        if (TransitionFade* transition = asTransition(nextScene_))
            transition->next_->cleanup();
        nextScene_->cleanup();
    }
    nextScene_ = scene;
}

bool Director::isSwitchingScenes() const
{
    return nextScene_ || asTransition(runningScene_);
}

void Director::switchScenes()
{
    // A scene requested during a fade stays in `nextScene_`. Even the update that finishes the
    // fade returns here, so the waiting scene is taken up in the next one at the earliest.
    if (const TransitionFade* transition = asTransition(runningScene_)) {
        if (transition->isDone())
            finishTransition();
        return;
    }
    if (!nextScene_)
        return;

    // The field is emptied first, so that a scene may request another one from its own enter
    // callbacks. The local reference keeps the scene alive meanwhile.
    const RefPtr<Scene> next = std::exchange(nextScene_, nullptr);
    if (TransitionFade* transition = asTransition(next)) {
        const RefPtr<Scene> previous = std::exchange(runningScene_, next);
        transition->begin(previous);
    } else {
        // The old scene has left completely before the new one enters.
        leaveRunningScene();
        runningScene_ = next;
        enter(*next);
    }
}

void Director::finishTransition()
{
    // Held here because the next line may drop the last other reference, and `finish` is still to
    // be called.
    if (const RefPtr<TransitionFade> transition = asTransition(runningScene_)) {
        runningScene_ = transition->next_;
        transition->finish();
    }
}

void Director::leaveRunningScene()
{
    if (runningScene_)
        leave(*runningScene_);
    runningScene_.reset();
}

void Director::setNotificationNode(Node* node)
{
    if (node == notificationNode_)
        return;
    // The field already names the new node while the old one leaves, so callbacks that ask for the
    // notification node get the new one.
    const RefPtr<Node> previous = std::exchange(notificationNode_, node);
    if (previous)
        leave(*previous);
    if (node)
        enter(*node);
}

void Director::purgeCachedData()
{
    textureCache_->removeUnusedTextures();
}

void Director::setDisplayStats(bool shown)
{
    if (shown != isDisplayStats())
        stats_ = shown ? std::make_unique<StatsOverlay>() : nullptr;
}

void Director::update(float dt)
{
    if (stats_)
        stats_->countFrame(dt);
    actionManager_->update(dt);
    scheduler_->update(dt);
    switchScenes();
    // Last, so that autoreleased objects made by the callbacks above outlast the switch of scenes.
    drainAutoreleasePool();
}

void Director::drawScene()
{
    if (!view_)
        return;
    renderer_->beginFrame(view_->getFrameSize(), view_->getViewPortRect(), getWinSize());
    if (runningScene_)
        runningScene_->visit(*renderer_, {});
    if (notificationNode_)
        notificationNode_->visit(*renderer_, {});
    if (stats_)
        stats_->draw(*renderer_);
    renderer_->flush();
    // The count is complete only after the flush. The overlay was drawn before that, so it can
    // show the count of an earlier frame at best.
    if (stats_)
        stats_->noteDrawCalls(renderer_->getDrawCallCount());
}

RefPtr<Image> Director::captureScreen()
{
    drawScene();
    return renderer_ ? renderer_->readPixels() : nullptr;
}

int Director::addWindowSizeListener(WindowSizeListener listener)
{
    // Numbers start at 1 and go on rising even after `shutDown`, so an old number does not remove
    // a newer listener.
    windowSizeListeners_.emplace_back(++lastWindowSizeListener_, std::move(listener));
    return lastWindowSizeListener_;
}

void Director::removeWindowSizeListener(int id)
{
    std::erase_if(windowSizeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Director::reportWindowSize(const Size& frameSize)
{
    const auto isListening = [this](int id) {
        return std::ranges::any_of(windowSizeListeners_, [id](const auto& entry) { return entry.first == id; });
    };
    // The loop runs over a copy and checks each entry again before its call. If listener 1 of 1, 2
    // and 3 removes 2 and adds 4, this round calls 1 and 3, and 4 waits for the next change.
    const auto listeners = windowSizeListeners_;
    for (const auto& [id, listener] : listeners) {
        if (isListening(id))
            listener(frameSize);
    }
}

void Director::shutDown()
{
    // A scene that is fading in gets its whole life cycle while the game's services still stand.
    finishTransition();
    if (Application* application = Application::getInstance())
        application->applicationWillExit();

    setNotificationNode(nullptr);
    stats_.reset();
    leaveRunningScene();
    nextScene_.reset();
    windowSizeListeners_.clear();
    AsyncTaskPool::getInstance()->stopTasks();
    network::HttpClient::getInstance()->shutdown();
    // Only after the worker has been joined: a task that was still running hands its completion to
    // the scheduler, and it would stay there if this came first.
    scheduler_->removeAllPendingFunctions();
    actionManager_->removeAllActions();
    eventDispatcher_->reset();
    drainAutoreleasePool();

    // Textures are dropped after the pool has released its objects, and while the view and the
    // renderer still exist.
    textureCache_->removeAllTextures();
    setGLView(nullptr);
    ending_ = false;
}

} // namespace ax
