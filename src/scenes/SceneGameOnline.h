#pragma once

#include "scenes/SceneGame.h"
#include "scenes/ServerPump.h"

/// A game at a table of the game server. It takes the open connection from the lobby and serves it while it runs.
class SceneGameOnline : public SceneGame
{
public:
    static SceneGameOnline* create();

    /// Going to the background forfeits the table: the scene leaves it soon after coming back.
    void onPause() override;
    void onResume() override;

private:
    enum class Destination { Login, OnlineMenu, Lobby };

    SceneGameOnline();

    void onCreate() override;
    bool onTableEvent(TableEvent code) override;
    void askToLeave() override;
    void showOptions();
    /// The connection stays open: the lobby keeps it, and the other two close it.
    void leaveScene(Destination destination);

    ServerPump pump_{this};
    bool leaving_ = false;
};
