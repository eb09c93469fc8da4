/*
 * Hosts the table in a scene and passes input, pauses and messages on to it. Messages that the
 * base scene does not take end in handleEvent, which deals with a few codes itself, offers the
 * others to the derived scene's onTableEvent and hands the rest to the table. Leaving goes from
 * the Exit event through askToLeave to confirmExit, which runs the given function only on
 * agreement.
 */
#include "scenes/SceneGame.h"

#include "app/App.h"
#include "assets/Global.h"
#include "dialogs/DialogMessage.h"
#include "foundation/ProfileSqlite.h"
#include "platform/desktop/Machine.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

#include <utility>

namespace {

constexpr int kDefaultTableColor = 1;
constexpr float kBatterySeconds = 60;

} // namespace

SceneGame::SceneGame(SceneId id, bool offline, float stepTimeFactor) : BaseScene(id)
{
    // Both values are set before init creates the table, so the table never exists without them.
    OnlineState::offlineMode = offline;
    TableValues::stepTimeFactor = stepTimeFactor;
}

bool SceneGame::init()
{
    if (!BaseScene::init())
        return false;
    App::playMusic(App::musicOn);
    TableValues::tableColor =
        static_cast<uint8_t>(ProfileSqlite::getInstance()->getInt("TableColor", kDefaultTableColor));
    table_ = Kivhall::create(this);
    addChild(table_);
    return true;
}

void SceneGame::onCreate()
{
    BaseScene::onCreate();
    table_->onCreate();
    App::createLinkButton(this);
}

void SceneGame::onDestroy()
{
    // A table that ends before it is ready must not leave its opening over the next scene.
    endOpening();
    BaseScene::onDestroy();
}

void SceneGame::onPause()
{
    BaseScene::onPause();
    table_->onPause();
}

void SceneGame::onResume()
{
    // The reverse of onPause: the table stops last and starts first.
    table_->onResume();
    BaseScene::onResume();
}

bool SceneGame::onKeyboard(KeyAction action, KeyCode key)
{
    if (action != KeyAction::Pressed || !isActive())
        return BaseScene::onKeyboard(action, key);
    // The keys that answer a dialog would otherwise also discard a tile behind it.
    if (hasDialog())
        return (exitDialogOpen_ && isLeavingKey(key)) || BaseScene::onKeyboard(action, key);
    // The table is asked first, so a leaving key that it uses itself does not bring up the
    // question.
    if (table_->onKeyPressed(key))
        return true;
    if (!isLeavingKey(key))
        return BaseScene::onKeyboard(action, key);
    handleEvent(TableEvent::Exit);
    return true;
}

bool SceneGame::onTouch(TouchPhase phase, const ax::Vec2& location)
{
    table_->onTouch(phase, location);
    return true;
}

bool SceneGame::onMouseScroll(float, float y)
{
    return table_->onMouseScroll(y);
}

void SceneGame::onMenuKey()
{
    table_->toggleMenu();
}

bool SceneGame::onEventMessage(const EventMessage& message)
{
    if (!BaseScene::onEventMessage(message))
        handleEvent(static_cast<TableEvent>(message.code), message.a, message.b);
    return true;
}

void SceneGame::handleEvent(TableEvent code, int a, int b)
{
    switch (code) {
    case TableEvent::TableReady:
        updateBattery();
        // The schedule first fires after a full 60 seconds, hence the direct call before it.
        schedule([this](float) { updateBattery(); }, kBatterySeconds, "battery");
        endOpening();
        break;
    case TableEvent::ToggleMusic:
        App::toggleMusic();
        App::playMusic(App::musicOn);
        break;
    case TableEvent::ToggleSound:
        App::toggleSound();
        table_->loadSeatVoices();
        break;
    case TableEvent::Exit:
        if (!exitDialogOpen_)
            askToLeave();
        break;
    default:
        if (!onTableEvent(code))
            table_->onPostMessage(code, a, b);
    }
}

void SceneGame::endOpening()
{
    // Both TableReady and onDestroy come here; the exchange returns the old value, so only the
    // first call ends the opening.
    if (!std::exchange(opened_, true))
        Global::createLoading(false);
}

void SceneGame::updateBattery()
{
    int state = 0;
    int percent = 0;
    // Without a reading the table keeps the battery state it last showed.
    if (getBatteryState(state, percent))
        table_->setBattery(state, percent);
}

void SceneGame::confirmExit(const std::string& question, std::function<void()> leave)
{
    // While this is set, onKeyboard swallows the leaving keys and a further Exit asks nothing.
    // Every result clears it, before leave runs, so a refusal lets the player ask again.
    exitDialogOpen_ = true;
    auto* dialog = DialogMessage::createDialog(this, DialogMessage::kOk | DialogMessage::kCancel);
    dialog->setText(question);
    dialog->onResult = [this, leave = std::move(leave)](DialogMessage*, DialogResult result) {
        exitDialogOpen_ = false;
        if (result == DialogResult::Confirm)
            leave();
    };
    dialog->show();
}
