/*
 * Gives the table scene its offline behaviour: which events it answers itself, where leaving leads
 * and which dialogs open. Events reach onTableEvent through the base class, and a false answer
 * sends them on to the table. The step time factor is read from the profile when the scene is
 * built and saved when the options are confirmed.
 */
#include "scenes/SceneGameOffline.h"

#include "app/MenuScenes.h"
#include "dialogs/DialogMjKeyboard.h"
#include "dialogs/DialogOptionOffline.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"

#include <algorithm>

namespace {

constexpr std::string_view kSpeedKey = "GameSpeed";

float storedSpeed()
{
    // A missing value gives 1, a stored 3 becomes 1.5 and a stored 0.1 becomes 0.5.
    return std::clamp(ProfileSqlite::getInstance()->getFloat(kSpeedKey, 1), 0.5f, 1.5f);
}

} // namespace

SceneGameOffline* SceneGameOffline::create()
{
    // Autoreleased before init, so a scene whose init fails needs no delete here.
    auto* scene = ax::autoreleased(new SceneGameOffline);
    return scene->init() ? scene : nullptr;
}

SceneGameOffline::SceneGameOffline() : SceneGame(SceneId::GameOffline, true, storedSpeed()) {}

bool SceneGameOffline::onTableEvent(TableEvent code)
{
    switch (code) {
    case TableEvent::ResultChoiceMade:
        // Nothing has to be awaited offline, so the choice is accepted at once.
        table().onPostMessage(TableEvent::ResultChoiceAccepted);
        return true;
    case TableEvent::LeftClosed:
        switchScene(this, createMenuScene(MenuMode::Login));
        return true;
    case TableEvent::Left:
    case TableEvent::LeftServer:
        switchScene(this, createMenuScene(MenuMode::Offline));
        return true;
    case TableEvent::Options:
        showOptions();
        return true;
    case TableEvent::TileKeyboard:
        showTileKeyboard();
        return true;
    default:
        return false;
    }
}

void SceneGameOffline::askToLeave()
{
    confirmExit(localized("txt_exitappmsg"), [this] {
        table().leaveTable(false);
        switchScene(this, createMenuScene(MenuMode::Offline));
    });
}

void SceneGameOffline::showOptions()
{
    auto* dialog = DialogOptionOffline::createDialog(this);
    dialog->onResult = [this](DialogOptionOffline*, DialogResult result) {
        if (result != DialogResult::Confirm)
            return;
        // Saves the factor now in force, which storedSpeed hands to the next offline scene.
        ProfileSqlite::getInstance()->setFloat(kSpeedKey, TableValues::stepTimeFactor);
        table().refreshWallpaper();
    };
    dialog->show();
}

void SceneGameOffline::showTileKeyboard()
{
    auto* dialog = DialogMjKeyboard::createDialog(this);
    dialog->onResult = [](DialogMjKeyboard*, DialogResult result, const auto& tiles) {
        // Outside debug mode even a confirmed choice of tiles changes nothing.
        if (result == DialogResult::Confirm && TableValues::debugMode)
            TableValues::debugPresetHand = tiles;
    };
    dialog->show();
}
