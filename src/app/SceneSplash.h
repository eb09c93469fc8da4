#pragma once

#include "app/BaseScene.h"

#include <thread>

/// The first scene. It shows its picture, for three seconds at least, while a thread prepares the sounds and the music
/// and asks for the start-up broadcast.
class SceneSplash : public BaseScene
{
public:
    static SceneSplash* create() { return ax::createObject<SceneSplash>(); }
    SceneSplash() : BaseScene(SceneId::Splash) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The loader uses the application's services, so it must have ended before those are cleaned up.
    void joinLoader();

private:
    void startLoader();
    void leave();

    int loadCount_ = 0;
    std::thread loader_;
};
