#pragma once

#include "app/EventMessage.h"
#include "app/Input.h"
#include "app/NoticeEntry.h"
#include "app/ToastEntry.h"
#include "platform/engine/render/Sprite.h"

#include <memory>
#include <type_traits>
#include <vector>

class BaseScene;

namespace ax {
class ActionInterval;
}

/// The base of every dialog: a modal sprite on its scene's dialog stack, over a dim layer. A static `createDialog`
/// makes it, `show` has it build its page, and `hide` fades it out and removes it. Most derive from `ResultDialog`.
class BaseDialog : public ax::Sprite
{
public:
    /// Of the scene's child that dims it under its dialogs, from the first one's `show` until the last has closed.
    static constexpr int kDimLayerTag = 20002;

    /// Fades in at the centre of the screen. A dialog is shown once.
    virtual void show();
    /// Where the dialog stands, with that entry action, which may be null.
    virtual void show(ax::ActionInterval* action);
    virtual void hide();
    /// The action may be null. From now on the dialog takes every press and acts on none, and a press held on it comes
    /// to nothing.
    virtual void hide(ax::ActionInterval* action);
    /// From `show` until `hide`, or until the scene is left.
    bool isShown() const { return state_ == State::Shown && getScene(); }
    /// Until its entry action has ended, it takes every press and acts on none: one that lands now is meant for what
    /// lay there before.
    bool isComingIn() const;

    /// Null once the scene has been left.
    BaseScene* getScene() const;
    // These two go to the scene or, once it has been left, to the one that runs next.
    void showToast(const std::string& text, float seconds, ToastType type = ToastType::Plain);
    void showNotice(NoticeType type, const std::string& title, const std::string& text);
    /// Of the scene, when there still is one.
    void clearFocus();

protected:
    explicit BaseDialog(BaseScene* scene);

    /// Builds the page; false when the dialog cannot be shown.
    virtual bool create() = 0;
    /// Makes a picture of the folder "other" the dialog's own, which gives it its size.
    void setBackground(const std::string& picture);
    /// For a page as large as the screen, whose coordinates are then the screen's.
    void fillScreen();
    /// What every button and key handler begins with: the click sound, and the keyboard focus cleared.
    void acknowledgeInput();
    /// Shows a question that this dialog asks. It closes when this dialog does, whose answer it could no longer take.
    void ask(BaseDialog* question);
    void onExit() override;

    /// The entry action has ended.
    virtual void onShown() {}
    /// The dialog is about to leave its scene.
    virtual void onClosed() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onWindowUnfocused() {}
    virtual void onWindowFocused() {}

    // Each answers whether it took the input. Only the top dialog hears keys, touches and the mouse, and of keys only
    // the presses.
    virtual bool onTouch(TouchPhase /*phase*/, const ax::Vec2& /*location*/) { return false; }
    virtual bool onKeyboard(KeyAction /*action*/, KeyCode /*key*/) { return false; }
    virtual bool onEventMessage(const EventMessage& /*message*/) { return false; }
    virtual bool onMouseScroll(float /*x*/, float /*y*/) { return false; }
    virtual bool onMouseMove(float /*x*/, float /*y*/) { return false; }

private:
    friend class BaseScene;

    enum class State { Created, Shown, Closed };

    void addDimLayer();
    /// Fades the dim layer away with the last dialog that is open.
    void fadeDimLayerIfLast();

    std::weak_ptr<BaseScene*> scene_;
    State state_ = State::Created;
    /// Their answers hold this dialog in turn, until it closes or leaves its scene.
    std::vector<ax::RefPtr<BaseDialog>> questions_;
};

enum class DialogResult : uint8_t { Confirm = 1, Cancel = 2 };

/// A dialog that ends with a result, and perhaps with more: `class DialogInput : public ResultDialog<DialogInput,
/// const std::string&>`. The confirm keys run `onButtonOK` and the cancel keys `onButtonCancel`.
template <class Dialog, class... Extra>
class ResultDialog : public BaseDialog
{
public:
    /// Called at most once, just before the dialog hides.
    std::function<void(Dialog*, DialogResult, Extra...)> onResult;

protected:
    using BaseDialog::BaseDialog;

    // Unless overridden, these close with their result and empty extras. They acknowledge the input themselves.
    virtual void onButtonOK() { closeWith(DialogResult::Confirm); }
    virtual void onButtonCancel() { closeWith(DialogResult::Cancel); }

    /// Reports and hides.
    void finish(DialogResult result, Extra... extra)
    {
        if (const auto report = std::exchange(onResult, nullptr))
            report(static_cast<Dialog*>(this), result, extra...);
        hide();
    }

    bool onKeyboard(KeyAction, KeyCode key) override
    {
        if (isCancelKey(key))
            onButtonCancel();
        else if (isConfirmKey(key))
            onButtonOK();
        return isCancelKey(key) || isConfirmKey(key);
    }

private:
    void closeWith(DialogResult result)
    {
        acknowledgeInput();
        finish(result, std::remove_cvref_t<Extra>{}...);
    }
};
