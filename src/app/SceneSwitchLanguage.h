#pragma once

#include "app/BaseScene.h"

/// Stands between a menu and its return in another language, while the pictures and the server's texts are replaced.
class SceneSwitchLanguage : public BaseScene
{
public:
    /// Stores the choice, loads its texts, and switches from the menu to this scene.
    static void start(BaseScene* menu, MenuMode returnTo, int language);

    static SceneSwitchLanguage* create() { return ax::createObject<SceneSwitchLanguage>(); }
    SceneSwitchLanguage() : BaseScene(SceneId::SwitchLanguage) { noticeBusy = true; }

private:
    void onCreate() override;
    void onBroadcastResult(bool answered, std::string_view body);
};
