/*
 * Runs a table whose course comes from the server: the pump hands each message to the table, apart
 * from server notices, which are shown over the scene. Table events, the exit question, a lost
 * connection and the return from the background lead into leaveScene, which acts once and picks
 * the next scene by destination. SessionSettings holds the table's number and texts, filled before
 * this scene is created.
 */
#include "scenes/SceneGameOnline.h"

#include "app/App.h"
#include "app/MenuScenes.h"
#include "dialogs/DialogOptionOnline.h"
#include "foundation/OnlineState.h"
#include "foundation/SessionSettings.h"
#include "platform/engine/text/Utf8.h"
#include "rules/MsgFields.h"
#include "table/Kivhall.h"

#include <utility>

namespace {

constexpr float kOnlineSpeed = 0.5f;
constexpr float kLeaveAfterResumeSeconds = 1;
constexpr size_t kMaxTextCharacters = 30;

// The cut counts decoded characters, not bytes, so a multi-byte character is not split; shorter
// text passes whole.
std::string cutToLimit(const std::string& text)
{
    return ax::encodeUtf8(ax::decodeUtf8(text).substr(0, kMaxTextCharacters));
}

// Both texts are cleaned and cut before the comparison, so an edit that changes nothing but
// separators or the tail beyond the limit sends nothing. The local copies follow at once, without
// waiting for an answer.
void changeTableTexts(const std::string& password, const std::string& note)
{
    const GameMsgTexts texts{MsgCode::SetTableTexts, static_cast<uint16_t>(SessionSettings::tableNumber.toUInt()),
                             cutToLimit(wire::withoutSeparators(password)), cutToLimit(wire::withoutSeparators(note))};
    if (texts.first == SessionSettings::password && texts.second == SessionSettings::note)
        return;
    ServerPump::send(texts.build());
    SessionSettings::password = texts.first;
    SessionSettings::note = texts.second;
}

} // namespace

SceneGameOnline* SceneGameOnline::create()
{
    auto* scene = ax::autoreleased(new SceneGameOnline);
    return scene->init() ? scene : nullptr;
}

SceneGameOnline::SceneGameOnline() : SceneGame(SceneId::GameOnline, false, kOnlineSpeed) {}

void SceneGameOnline::onCreate()
{
    SceneGame::onCreate();
    pump_.onMessage = [this](const std::string& message) {
        if (codeOf(message) == MsgCode::ServerNotice)
            ServerPump::showNotice(*this, message);
        else
            table().onReceiveMessage(message);
    };
    pump_.onLost = [this] {
        ServerPump::queueLostNotice(*this);
        leaveScene(Destination::Login);
    };
    pump_.start();
}

void SceneGameOnline::onPause()
{
    SceneGame::onPause();
    // The pump's paused state also tells whether the background was reported already, so a
    // repeated pause sends nothing more. By the same test onResume ignores a resume without a
    // pause.
    if (!pump_.isPaused())
        ServerPump::send(wire::write(MsgCode::Background, 1));
    pump_.setPaused(true);
}

void SceneGameOnline::onResume()
{
    SceneGame::onResume();
    if (!pump_.isPaused())
        return;
    pump_.setPaused(false);
    scheduleOnce([this](float) { leaveScene(Destination::Login); }, kLeaveAfterResumeSeconds, "forfeit");
}

bool SceneGameOnline::onTableEvent(TableEvent code)
{
    switch (code) {
    case TableEvent::LeftClosed:
        leaveScene(Destination::Login);
        return true;
    case TableEvent::Left:
        leaveScene(Destination::Lobby);
        return true;
    case TableEvent::LeftServer:
        leaveScene(Destination::OnlineMenu);
        return true;
    case TableEvent::Options:
        showOptions();
        return true;
    default:
        return false;
    }
}

void SceneGameOnline::askToLeave()
{
    const Kivhall::ExitMessage exit = table().getExitMessage();
    // The free flag is copied when the question opens, so the destination fits the text that was
    // answered even if the table moves on meanwhile.
    confirmExit(exit.text, [this, free = exit.free] {
        table().serverEnded = false;
        table().leaveTable(false);
        leaveScene(free ? Destination::Lobby : Destination::OnlineMenu);
    });
}

void SceneGameOnline::leaveScene(Destination destination)
{
    // The first caller wins: a second reason to leave cannot start another change of scene.
    if (std::exchange(leaving_, true))
        return;
    App::showSceneLoading();
    pump_.stop();
    if (destination == Destination::Lobby) {
        switchScene(this, createLobbyScene());
    } else if (destination == Destination::OnlineMenu) {
        OnlineState::returnedFromTable = true;
        switchScene(this, createMenuScene(MenuMode::Online));
    } else {
        switchScene(this, createMenuScene(MenuMode::Login));
    }
}

void SceneGameOnline::showOptions()
{
    auto* dialog = DialogOptionOnline::createDialog(this);
    dialog->onResult = [this](DialogOptionOnline* options, DialogResult result) {
        if (result != DialogResult::Confirm)
            return;
        // The wallpaper is refreshed for whoever confirms; the texts belong to the table, so they
        // are sent just by its master.
        table().refreshWallpaper();
        if (SessionSettings::ownIsMaster)
            changeTableTexts(options->password, options->note);
    };
    dialog->show();
}
