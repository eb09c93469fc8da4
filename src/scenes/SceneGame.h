#pragma once

#include "app/BaseScene.h"
#include "table/TableEvents.h"

class Kivhall;

/// What the two scenes that host the table have in common. They pass input and events on to it, and keep for
/// themselves the music and sound switches, the battery and the question before leaving.
class SceneGame : public BaseScene
{
public:
    Kivhall& table() const { return *table_; }

    bool init() override;
    void onPause() override;
    void onResume() override;

protected:
    SceneGame(SceneId id, bool offline, float stepTimeFactor);

    void onCreate() override;
    void onDestroy() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;
    bool onTouch(TouchPhase phase, const ax::Vec2& location) override;
    bool onMouseScroll(float x, float y) override;
    bool onEventMessage(const EventMessage& message) override;
    void onMenuKey() override;

    /// Answers whether the event was the scene's own; any other goes to the table.
    virtual bool onTableEvent(TableEvent code) = 0;
    /// Asks with `confirmExit`.
    virtual void askToLeave() = 0;
    /// Calls `leave` when the player agrees.
    void confirmExit(const std::string& question, std::function<void()> leave);

private:
    void handleEvent(TableEvent code, int a = 0, int b = 0);
    void endOpening();
    void updateBattery();

    Kivhall* table_ = nullptr;
    bool opened_ = false;
    bool exitDialogOpen_ = false;
};
