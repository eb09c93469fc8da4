#pragma once

#include "app/App.h"
#include "app/AppDelegate.h"
#include "app/BaseScene.h"
#include "dialogs/BaseDialog.h"
#include "foundation/Language.h"
#include "platform/engine/ui/Widget.h"
#include "standin/StandIn.h"
#include "support/journey/Journey.h"
#include "support/sound/HeardSounds.h"

#include <gmock/gmock.h>

class ProfileSqlite;

struct GameOptions
{
    uint8_t language = Language::kEnglish;
    /// Starts the stand-in server with all its services, and points the game at it.
    bool server = false;
    /// Waits for the interface sounds, which are otherwise not loaded and so not heard.
    bool sounds = false;
    /// The window in pixels; the design is shown in it between black bars.
    ax::Size window{1280, 720};
};

/// A journey through the whole game, freshly installed and started, on an empty scene that already takes input:
///     Game game({.server = true});
///     game.server().answer("U14", standin::resultXml("<news/>"));
///     game.open(DialogNews::createDialog(game.scene()));
///     game.awaitReplies();
///     EXPECT_EQ(game.text("title"), "Hello");
class Game : public Journey
{
public:
    explicit Game(GameOptions options = {});
    ~Game();

    /// Ends the game and starts it again, with what it has left in its writable folder.
    void restart();
    /// For the window's events: `game.application().applicationDidEnterBackground()`.
    AppDelegate& application() { return application_; }
    static ProfileSqlite& profile();

    // Scenes and dialogs

    /// Null during a switch of scenes.
    BaseScene* scene() const { return dynamic_cast<BaseScene*>(Journey::scene()); }
    /// Makes the scene the running one and waits until it takes input.
    template <class Scene>
    Scene* enter(Scene* next)
    {
        show(next);
        waitForInput();
        return next;
    }
    /// Waits, in real time as replies may be needed, until a scene of that id runs and takes input.
    BaseScene* awaitScene(SceneId id);
    /// Shows the dialog and waits until it has faded in.
    template <class Dialog>
    Dialog* open(Dialog* dialog)
    {
        dialog->show();
        advance(kDialogFadeSeconds);
        return dialog;
    }
    /// The top dialog that is not closing; null when there is none, or when it is of another class.
    template <class Dialog = BaseDialog>
    Dialog* dialog() const
    {
        return dynamic_cast<Dialog*>(topDialog());
    }
    /// Waits for such a dialog to be on top, and for its fade.
    template <class Dialog = BaseDialog>
    Dialog* waitForDialog()
    {
        waitUntil([this] { return dialog<Dialog>() != nullptr; });
        advance(kDialogFadeSeconds);
        return dialog<Dialog>();
    }
    /// The same for a dialog that a reply opens, which comes in the reply's own time.
    template <class Dialog = BaseDialog>
    Dialog* awaitDialog()
    {
        awaitUntil([this] { return dialog<Dialog>() != nullptr; });
        advance(kDialogFadeSeconds);
        return dialog<Dialog>();
    }
    void waitUntilNoDialog();

    // What the player reads and hears

    /// Of the label or text field of that name, or of the first one within the node. Throws when there is none.
    std::string text(std::string_view name) const;
    /// Of all the labels and text fields that are visible within the node, or else within the scene.
    std::vector<std::string> texts(const ax::Node* root = nullptr) const;
    /// The button or field that the keyboard focus points at; null when the pointer is hidden.
    ax::ui::Widget* focused() const;
    /// Whether that widget is within the node.
    bool isFocusWithin(const ax::Node* root) const;
    /// The name of what the focus shows after each of that many brief presses of the key; "-" for nothing.
    std::vector<std::string> focusPath(Key key, int presses);
    /// Of the toast on screen; empty when there is none.
    std::string toast() const;
    /// Waits in real time for a toast, as it may follow a reply, then for its end, and gives its text.
    std::string takeToast();
    /// The base names of the files played since the last call.
    std::vector<std::string> takeSounds() { return heard_.take(); }

    // The web

    standin::StandIn& standIn();
    standin::WebApi& server() { return standIn().api; }
    /// Ends the stand-in as if it had been killed: its ports close, and every connection breaks without a word.
    void killServer();
    /// Signs a member of the stand-in in, as the log-in scene does, without leaving the present scene.
    void logIn(uint32_t memberId = standin::Members::kDemoId);
    /// Until every request has been answered and its callback has run.
    void awaitReplies();

private:
    static constexpr float kDialogFadeSeconds = 0.35f;

    void start();
    void waitForInput();
    BaseDialog* topDialog() const;

    GameOptions options_;
    AppDelegate application_;
    HeardSounds heard_;
    std::unique_ptr<standin::StandIn> standIn_;
};
