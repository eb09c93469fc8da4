#pragma once

#include "app/EventMessage.h"
#include "app/Input.h"
#include "app/NoticeEntry.h"
#include "app/SceneId.h"
#include "app/ToastEntry.h"
#include "platform/engine/scene/Scene.h"

#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

class BaseDialog;
class FocusNavigator;
class KeyBlock;

/// The base of every scene. It routes input and event messages to the open dialogs or to the scene's own hooks, moves
/// the keyboard focus, and shows the queued notices and toasts one at a time.
class BaseScene : public ax::Scene
{
public:
    /// Of the dialog on top, and of those over it on their way out. The dim layer lies just under it, over the dialogs
    /// that it covers.
    static constexpr int kDialogZ = 300;
    static constexpr int kDimLayerZ = kDialogZ - 1;
    static constexpr int kCoveredDialogZ = kDialogZ - 2;

    /// Of the scene that was constructed last.
    static inline SceneId currentSceneId = SceneId::None;

    /// A scene with nothing in it.
    static BaseScene* create(SceneId id);
    ~BaseScene() override;

    /// Stops all that moves in `current` and fades to `next`. A scene that has been left switches nothing, so a late
    /// reply cannot pull the player out of another.
    static void switchScene(ax::Node* current, ax::Scene* next, const ax::Color3B& color = ax::Color3B::BLACK);

    /// Delivers at once or, while the scene is fading in, as soon as it is active.
    void postEventMessage(EventMessage message);

    // An empty text is dropped. What is only queued waits for the next message to be shown, or for the next scene.
    void showToast(const std::string& text, float seconds, ToastType type = ToastType::Plain, bool queueOnly = false);
    void showNotice(NoticeType type, const std::string& title, const std::string& text, bool queueOnly = false);

    /// Null while scenes fade from one to the next.
    static BaseScene* running();
    // For a reply's outcome, which may come at any time: the running scene shows it at once, whatever its queues hold
    // back, but for a notice on screen, which it follows. Only while scenes fade, or once a scene has asked for the
    // next, it waits in the queue for the next one.
    static void postToast(const std::string& text, float seconds, ToastType type = ToastType::Plain);
    static void postNotice(NoticeEntry notice);

    void clearFocus();
    /// Leaves a focus elsewhere, in a dialog over the node for one, as it is.
    void clearFocusWithin(const ax::Node& node);

    /// For a panel that stands over the scene and shows parts of its own in their place: the scene's children of those
    /// names wait hidden, and so do those that come with such a name until `uncover`, which shows them all again. A
    /// part that was hidden before stays so.
    void cover(std::span<const std::string_view> names);
    void uncover();
    using ax::Scene::addChild;
    void addChild(ax::Node* child) override;

    bool hasDialog() const { return !dialogs_.empty(); }
    /// Whether a dialog is open that is not on its way out.
    bool hasShownDialog() const;
    // `BaseDialog::show` and `hide` call these.
    void pushDialog(BaseDialog* dialog);
    void removeDialog(BaseDialog* dialog);
    /// Puts the dialogs in their places about the dim layer, once one has come or begun to leave.
    void stackDialogs();

    /// Between `onCreate` and `onDestroy`.
    bool isActive() const { return state_ == State::Active; }
    /// Whether the fade to the next scene has begun, or is over.
    bool isLeft() const { return state_ == State::Left; }

    // Overrides call the base.
    void onPause() override;
    void onResume() override;
    void onWindowUnfocused() override;
    void onWindowFocused() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onCleanup() override;

    /// The name of the scene's custom event, whose user data is an `EventMessage`.
    const std::string eventName;

protected:
    explicit BaseScene(SceneId id);

    /// The scene has faded in. Overrides call the base first.
    virtual void onCreate();
    /// The scene begins to fade out. Overrides call the base.
    virtual void onDestroy();

    // Each answers whether it took the input.

    /// The base offers a press to the top dialog, then to the keyboard navigation. A key block that is open takes the
    /// keys before they come here, and a release comes only when its press came with nothing open.
    virtual bool onKeyboard(KeyAction action, KeyCode key);
    /// Only while no dialog is open. The rest of a touch comes only when its beginning was taken.
    virtual bool onTouch(TouchPhase phase, const ax::Vec2& location);
    virtual bool onMouseScroll(float /*x*/, float /*y*/) { return false; }
    virtual bool onMouseMove(float /*x*/, float /*y*/) { return false; }
    /// Overrides call the base first, which takes its own two codes and offers the others to the dialogs.
    virtual bool onEventMessage(const EventMessage& message);
    virtual void onMenuKey() {}

    /// Holds both queues; it is set while a notice or a toast is on screen. A scene that clears it posts
    /// `EventCode::ShowNextMessage`.
    bool noticeBusy = false;

private:
    friend class BaseDialog;

    enum class State { Entering, Active, Left };

    void listen();
    void listenInFront();
    void hearKey(KeyAction action, KeyCode key, ax::Event& event);
    /// Null when there is none in front of the top dialog.
    KeyBlock* frontKeyBlock();
    bool routeTouch(TouchPhase phase, const ax::Vec2& location);
    bool navigate(ax::Node& root, KeyCode key);
    bool hasMenuPage() const;
    void hideIfCovered(ax::Node& child);
    BaseDialog* topDialog() const;
    void tellDialogs(void (BaseDialog::*hook)());

    // The queues (BaseSceneMessages.cpp)
    void addNotice(NoticeEntry notice, bool queueOnly);
    void showNextMessage();
    bool queueNotice();
    void openNotice(const NoticeEntry& notice);
    bool queueToast();
    void releaseQueues();
    /// Whether what is posted now is for this scene: it has come in and asked for no other.
    bool takesPostsNow() const { return isActive() && !leaving_; }
    /// False for a type that no message box shows.
    bool openMessageBox(const NoticeEntry& notice, std::function<void()> afterwards);
    void showReplyNotice(NoticeEntry notice);
    void showReplyToast(ToastEntry entry);
    void addToast(const ToastEntry& entry, std::function<void()> onEnd);
    /// What the player has not yet seen goes to the queues' front, for the next scene.
    void passMessagesOn();

    State state_ = State::Entering;
    /// A switch to the next scene has been asked for, so what is queued is for that one to show.
    bool leaving_ = false;
    /// What dialogs, which may outlive the scene, know it by. It is dropped when the scene is left.
    std::shared_ptr<BaseScene*> handle_;
    /// Bottom first.
    ax::Vector<BaseDialog*> dialogs_;
    std::unique_ptr<FocusNavigator> focus_;
    std::vector<EventMessage> waitingMessages_;
    /// The replies' toasts that wait for the notice or the toast on screen; they go before what the queue holds.
    std::vector<ToastEntry> replyToasts_;
    /// The replies' notices that wait for the notice on screen, or for a page over the scene.
    std::vector<NoticeEntry> replyNotices_;
    /// The notice on screen, until the player has answered it; the next scene shows it again when this one goes first.
    std::optional<NoticeEntry> noticeOnScreen_;
    std::vector<std::string> coveredNames_;
    /// What the cover hid, to be shown again.
    std::vector<ax::RefPtr<ax::Node>> coveredParts_;
    /// The keys down whose press came to the scene while nothing was open.
    std::set<KeyCode> freePresses_;
};
