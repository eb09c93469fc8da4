/*
 * Writes each callback it records as the dialog's name and a word, such as "a shown", into a log
 * that its creator owns, so several dialogs can share one list and show the order of events
 * between them. The public members steer what create() and the message callback return and what
 * happens on a pause.
 */
#pragma once

#include "dialogs/BaseDialog.h"
#include "widgets/Buttons.h"

/// A small dialog with the buttons "ok" and "cancel", which writes down what its scene tells it.
class ProbeDialog : public ResultDialog<ProbeDialog>
{
public:
    using Log = std::vector<std::string>;

    static ProbeDialog* createDialog(BaseScene* scene, std::string_view name, Log& log)
    {
        return ax::autoreleased(new ProbeDialog(scene, name, log));
    }

    bool canBeShown = true;
    bool takesMessages = false;
    std::function<void()> whenPaused;

private:
    ProbeDialog(BaseScene* scene, std::string_view name, Log& log) : ResultDialog(scene), log_(log) { setName(name); }

    bool create() override
    {
        setContentSize(400, 200);
        addButton(this, {.position = {300, 50}, .size = {80, 40}, .name = "ok", .focusOrder = 1},
                  [this] { onButtonOK(); });
        addButton(this, {.position = {100, 50}, .size = {80, 40}, .name = "cancel", .focusOrder = 2},
                  [this] { onButtonCancel(); });
        return canBeShown;
    }

    void note(const char* what) { log_.push_back(getName() + " " + what); }
    void onShown() override { note("shown"); }
    void onClosed() override { note("closed"); }
    void onPause() override
    {
        note("paused");
        if (whenPaused)
            whenPaused();
    }
    bool onTouch(TouchPhase phase, const ax::Vec2&) override
    {
        if (phase == TouchPhase::Began)
            note("touched");
        // Moves and releases are not noted, so a press leaves one entry, and the touch is reported
        // as not taken.
        return false;
    }
    bool onEventMessage(const EventMessage&) override
    {
        note("message");
        return takesMessages;
    }
    bool onMouseScroll(float, float) override
    {
        note("wheel");
        return true;
    }

    // Must outlive the dialog, which still notes "closed" at its end.
    Log& log_;
};
