#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Object.h"
#include "platform/engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ax {

class ActionManager;
class EventDispatcher;
class GLView;
class Image;
class Node;
class Renderer;
class Scene;
class Scheduler;
class StatsOverlay;
class TextureCache;

/// Runs the frames: it owns the running scene, the window and the engine's services. Everything but drawing works
/// without a window. `getInstance` and `getScheduler` are safe from any thread.
class Director
{
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }
    /// Null without a view.
    Renderer* getRenderer() const { return renderer_.get(); }

    void setGLView(GLView* view);
    GLView* getGLView() const { return view_; }
    /// The design size; 1280 x 720 without a view.
    Size getWinSize() const;
    /// The whole design is always visible.
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// The switch happens after this frame's updates, or after the transition that is under way.
    void replaceScene(Scene* scene);
    /// During a transition, the transition.
    Scene* getRunningScene() const { return runningScene_; }
    /// Whether a switch of scenes is waiting or under way.
    bool isSwitchingScenes() const;

    /// A node drawn above every scene, which lives through their switches. The one it replaces is cleaned up.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return notificationNode_; }

    /// The frame rate, the frame time and the draw calls in a corner, above every scene; off at first.
    void setDisplayStats(bool shown);
    bool isDisplayStats() const { return stats_ != nullptr; }
    /// Null while they are off.
    const StatsOverlay* getStats() const { return stats_.get(); }

    /// Frees the textures that nobody uses.
    void purgeCachedData();

    /// Advances everything by one frame: actions, updates, timers, handed-over functions, the switch of scenes.
    void update(float dt);
    /// Draws the frame into the window's back buffer.
    void drawScene();
    /// Draws the frame and returns the window's pixels, bars included.
    RefPtr<Image> captureScreen();

    /// Asks the application's loop to end after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }
    /// Leaves the scene, stops the tasks and closes the window; the director is then as new.
    void shutDown();

    /// Called with the window's new frame size after each change, in the order of adding. All of them go with
    /// `shutDown`.
    using WindowSizeListener = std::function<void(const Size& frameSize)>;
    /// Gives the number by which `removeWindowSizeListener` knows it.
    int addWindowSizeListener(WindowSizeListener listener);
    void removeWindowSizeListener(int id);
    /// The window calls it; a listener may add or remove listeners meanwhile.
    void reportWindowSize(const Size& frameSize);

private:
    Director();
    ~Director();

    void switchScenes();
    void finishTransition();
    void leaveRunningScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<TextureCache> textureCache_;
    std::unique_ptr<Renderer> renderer_;
    RefPtr<GLView> view_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> notificationNode_;
    std::unique_ptr<StatsOverlay> stats_;
    std::vector<std::pair<int, WindowSizeListener>> windowSizeListeners_;
    int lastWindowSizeListener_ = 0;
    bool ending_ = false;
};

} // namespace ax
