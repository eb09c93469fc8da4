#pragma once

#include "scenes/SceneGame.h"

/// A game against three computer players. It is entered from the offline menu and leads back there.
class SceneGameOffline : public SceneGame
{
public:
    static SceneGameOffline* create();

private:
    SceneGameOffline();

    bool onTableEvent(TableEvent code) override;
    void askToLeave() override;
    void showOptions();
    void showTileKeyboard();
};
