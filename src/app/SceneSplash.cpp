/*
 * Shows the splash picture while a loader thread prepares sound and music and asks for the
 * broadcast, then goes on to a menu. The two sides meet in `loadCount_`: the playlist and the
 * broadcast each add one, and the sequence started in `init` waits between its pauses until the
 * count is two. The thread starts when the scene enters and is joined when it exits.
 */
#include "app/SceneSplash.h"

#include "app/App.h"
#include "app/MenuScenes.h"
#include "assets/Sound.h"
#include "engine_ext/actions/Block.h"
#include "engine_ext/actions/MySequence.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"
#include "widgets/Sprites.h"

#include <algorithm>
#include <system_error>

using namespace ax;

namespace {

/// Before and after the wait for the loader.
constexpr float kPauseSeconds = 1.5f;
/// The sounds and the broadcast.
constexpr int kLoadSteps = 2;

// Tests the file name alone, so a folder called "x.mp3" lets nothing in. Without a slash `rfind`
// gives `npos`, and adding 1 wraps to 0, which takes the whole path as the name.
std::vector<std::string> shuffledMusic()
{
    const FileUtils& files = *FileUtils::getInstance();
    std::vector<std::string> paths = files.listFiles(files.getDefaultResourceRootPath() + "sound");
    std::erase_if(paths, [](std::string_view path) {
        const std::string_view name = path.substr(path.rfind('/') + 1);
        return name.find(".mp3") == name.npos || name.find("select.mp3") != name.npos;
    });
    std::shuffle(paths.begin(), paths.end(), RandomHelper::getEngine());
    return paths;
}

} // namespace

bool SceneSplash::init()
{
    if (!BaseScene::init())
        return false;
    noticeBusy = true;
    Sprite* picture = App::createSprite("bg", "splash");
    // One factor scales both sides, so the picture fills the height and keeps its proportions: at
    // twice the design height it is drawn at 0.5.
    addPlaced(this, picture,
              {.position = getCenter(), .scale = App::designSize.height / picture->getHeight(), .name = "splash"});
    App::showSceneLoading();
    // The wait compares for equality, so a further load step must raise `kLoadSteps` along with
    // its own increment.
    runAction(MySequence::create(DelayTime::create(kPauseSeconds), Block::create(&loadCount_, kLoadSteps, Block::Equal),
                                 DelayTime::create(kPauseSeconds), [this] { leave(); }));
    return true;
}

void SceneSplash::onEnter()
{
    BaseScene::onEnter();
    startLoader();
}

void SceneSplash::onExit()
{
    // Blocks until the thread has ended, before the base class takes the scene down.
    joinLoader();
    BaseScene::onExit();
}

// The thread ends while the scene is still running, so the references that it carries are never the last.
void SceneSplash::startLoader()
{
    const auto load = [self = RefPtr(this)] {
        App::interfaceSound().init(Sound::kInterfaceRole);
        // The list is built in the capture, thus still on the loader's thread; only the assignment
        // and the count are left to the engine's thread.
        Director::getInstance()->getScheduler()->runOnAxmolThread([self, music = shuffledMusic()] {
            App::playlist = music;
            ++self->loadCount_;
        });
        HttpData::getBroadcast([self](bool answered, std::string_view body) {
            App::readBroadcast(answered, body);
            // Counts without looking at `answered`, so a failed request does not hold the splash.
            ++self->loadCount_;
        });
    };
    try {
        loader_ = std::thread(load);
    } catch (const std::system_error&) {
        // Without a thread the same work runs right here. `loader_` then stays empty, and
        // `joinLoader` has nothing to wait for.
        load();
    }
}

void SceneSplash::joinLoader()
{
    // A thread can be joined only once, and this test lets `joinLoader` be called again, as by
    // `onExit` after an earlier call.
    if (loader_.joinable())
        loader_.join();
}

void SceneSplash::leave()
{
    App::showSceneLoading();
    switchScene(this, createMenuScene(App::startOffline ? MenuMode::Offline : MenuMode::Login));
}
