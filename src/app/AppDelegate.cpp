/*
 * Takes the program from start to exit around one window. At launch the window is opened, the
 * design is fitted to it, and only then are the services initialised and the splash run. Later
 * events go to the running scene and are dropped when there is none, while audio is paused and
 * resumed with the background state. Changes of size are saved with a delay, through an action on
 * the running scene.
 */
#include "app/AppDelegate.h"

#include "app/App.h"
#include "app/SceneSplash.h"
#include "app/WindowSettings.h"
#include "foundation/Configuration.h"
#include "foundation/core/Function.h"
#include "foundation/core/Scrambler.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/window/GLView.h"

#include <fmt/core.h>

#include <climits>

using namespace ax;

namespace {

constexpr char kProductName[] = "Zelomar Mahjong";
constexpr int kMultisamplingCount = 8;
constexpr Size kNoSizeLimit{-1, -1};
constexpr int kSaveWindowTag = 168168;
constexpr float kSaveWindowSeconds = 0.5f;

Scene* runningScene()
{
    return Director::getInstance()->getRunningScene();
}

void tellScene(void (Scene::*hook)())
{
    if (Scene* scene = runningScene())
        (scene->*hook)();
}

bool isScreenTooSmall()
{
    // Starting from the largest values, a size that the call leaves unset counts as big enough.
    int width = INT_MAX;
    int height = INT_MAX;
    getScreenResolution(width, height);
    return static_cast<float>(width) < WindowSettings::kMinimumSize.width ||
           static_cast<float>(height) < WindowSettings::kMinimumSize.height;
}

GLView* createView(const WindowSettings& settings)
{
    if (settings.fullScreen)
        return GLView::createWithFullScreen(kProductName);
    GLView* view = GLView::createWithRect(kProductName, {Vec2::ZERO, settings.size});
    if (view)
        view->setWindowSizeLimits(WindowSettings::kMinimumSize, kNoSizeLimit);
    return view;
}

/// Null, after telling the player why, when there can be no window.
GLView* openWindow()
{
    const std::optional<WindowSettings> stored = WindowSettings::load();
    if (stored && isScreenTooSmall()) {
        messageBox(loadResourceString(kMinimumResolutionString), kProductName);
        return nullptr;
    }
    const WindowSettings settings = stored.value_or(WindowSettings{});
    App::fullScreen = settings.fullScreen;
    GLView* view = createView(settings);
    if (!view) {
        // In case the settings are to blame, the next start does without them.
        WindowSettings::remove();
        // The settings are otherwise read once there is a window.
        loadScrambleTables();
        // `noWindowMessage` takes the address from the configuration, so this has to come before
        // the message box.
        Configuration::load();
        messageBox(AppDelegate::noWindowMessage(), "Error launch application");
    }
    return view;
}

/// After every change of the window's size: the whole design stays in view, between bars where the proportions differ.
void fitDesignToWindow(const Size&)
{
    // The new size is not looked at: the view is given the same design size again, and both values
    // return to those for a switched-off extended screen.
    App::extendedScreen = false;
    App::fitScale = 1;
    if (GLView* view = Director::getInstance()->getGLView())
        view->setDesignResolutionSize(App::designSize.width, App::designSize.height);
}

} // namespace

AppDelegate::~AppDelegate()
{
    Function::releaseIPRequests();
}

std::string AppDelegate::noWindowMessage()
{
    const std::string address = Configuration::get(Configuration::kOpenGl33BuildUrl);
    const std::string reason = loadResourceString(kGraphicsDriverString);
    return address.empty() ? reason : fmt::format("{}\n{}\n{}", reason, loadResourceString(kOtherBuildString), address);
}

void AppDelegate::initGLContextAttrs()
{
    GLView::setGLContextAttrs({.multisamplingCount = kMultisamplingCount, .visible = true, .vsync = false});
}

bool AppDelegate::applicationDidFinishLaunching()
{
    GLView* view = openWindow();
    if (!view)
        return false;
    Director& director = *Director::getInstance();
    director.setGLView(view);
    director.addWindowSizeListener(fitDesignToWindow);
    // The listener covers later changes, so the first fit is made by hand. It must precede the
    // next line, because the visible origin depends on the design resolution. The argument is
    // ignored.
    fitDesignToWindow(App::designSize);
    App::visibleOrigin = director.getVisibleOrigin();
    App::contentScale = 1;
    App::frameWidth = static_cast<int>(view->getFrameSize().width);
    App::frameHeight = static_cast<int>(view->getFrameSize().height);

    // Comes after the view is set, because the atlases it loads become textures and need the
    // window's graphics context.
    App::init();
    Function::getIP();
    Function::getIPCountry();
    Director::getInstance()->runWithScene(SceneSplash::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    tellScene(&Scene::onPause);
    App::pauseMusic();
}

void AppDelegate::applicationWillEnterForeground()
{
    tellScene(&Scene::onResume);
    App::resumeMusic();
}

void AppDelegate::applicationWindowUnfocused()
{
    tellScene(&Scene::onWindowUnfocused);
}

void AppDelegate::applicationWindowFocused()
{
    tellScene(&Scene::onWindowFocused);
}

void AppDelegate::applicationWindowChanged(const Rect&)
{
    const GLView* view = Director::getInstance()->getGLView();
    Scene* scene = runningScene();
    if (!view || !scene)
        return;
    // The size is copied at this change, and the wait starts anew each time: with changes at 0,
    // 0.2 and 0.4 seconds, one save runs at about 0.9 with the last size.
    Action* save = Sequence::create(DelayTime::create(kSaveWindowSeconds),
                                    [size = view->getFrameSize()] { WindowSettings::save(size); });
    save->setTag(kSaveWindowTag);
    scene->stopActionByTag(kSaveWindowTag);
    scene->runAction(save);
}

void AppDelegate::applicationWillExit()
{
    // The loader is joined before `cleanup` releases things that it may still be using. With
    // another scene, or none, the cast gives null and the step is skipped.
    if (auto* splash = dynamic_cast<SceneSplash*>(runningScene()))
        splash->joinLoader();
    App::cleanup();
}
