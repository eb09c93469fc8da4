#pragma once

// Buttons from atlas frames, with what every click begins with:
//     addButton(this, {.frames = "btnback", .position = {90, 650}, .name = "back"}, [this] { goBack(); });

#include "assets/Texture.h"
#include "widgets/CButton.h"
#include "widgets/CCheckBox.h"
#include "widgets/Labels.h"
#include "widgets/Sprites.h"

#include <concepts>

/// What a click does: a callable that takes the button, or nothing.
struct ClickAction
{
    ClickAction() = default;
    template <std::invocable<CButton*> Action>
    ClickAction(Action action) : run(std::move(action))
    {
    }
    template <std::invocable Action>
    ClickAction(Action action) : run([action = std::move(action)](CButton*) { action(); })
    {
    }

    CButton::Callback run;
};

struct ButtonSpec
{
    const Texture* atlas = &atlasMisc;
    /// The normal and the pressed frame without their last letter: "btnok" for "btnoka" and "btnokb".
    std::string_view frames;
    /// In place of `frames`: whole frame names. With no frame at all the button is an invisible area of `size`.
    std::string_view normal;
    std::string_view pressed;
    std::string_view disabled;

    ax::Vec2 position;
    ax::Vec2 anchor = ax::Vec2::ANCHOR_MIDDLE;
    /// Empty keeps the normal frame's size.
    ax::Size size;
    float scale = 1;
    /// Empty names it after `frames` or `normal`.
    std::string_view name;
    int tag = ax::Node::INVALID_TAG;
    /// Its place in the keyboard navigation; below 0 the keys pass it by.
    int focusOrder = 0;
    int z = 0;

    /// A click first plays the click sound and clears the keyboard focus. Turn this off for an action that does so
    /// itself because keys run it too, such as a dialog's OK and Cancel.
    bool feedback = true;
    /// The seconds for which a click disables the button.
    float pause = 0;
};

/// The seconds for which a scene's button pauses after a click, and so does one that opens something outside the game,
/// such as a page of the browser, as nothing of the game comes over it to take the rest of a double click.
constexpr float kScenePause = 1;

/// A dialog's usual two buttons, "ok" and "cancel", for its `onButtonOK` and `onButtonCancel`.
constexpr ButtonSpec okButtonAt(ax::Vec2 position)
{
    return {.atlas = &atlasLocale,
            .frames = "btnok",
            .position = position,
            .name = "ok",
            .focusOrder = 1,
            .feedback = false};
}

constexpr ButtonSpec cancelButtonAt(ax::Vec2 position)
{
    return {.atlas = &atlasLocale,
            .frames = "btncancel",
            .position = position,
            .name = "cancel",
            .focusOrder = 2,
            .feedback = false};
}

CButton* makeButton(const ButtonSpec& spec, ClickAction action);
/// For a button that was made of other nodes: everything that the description gives but the frames.
CButton* setUpButton(CButton* button, const ButtonSpec& spec, ClickAction action);
CButton* addButton(ax::Node* parent, const ButtonSpec& spec, ClickAction action);
/// A button of a scene: it pauses for a second unless the description gives another time (below 0 for none), and the
/// mouse moving onto it clears the keyboard focus.
CButton* addSceneButton(ax::Node* parent, ButtonSpec spec, ClickAction action);
/// The same for a button that was made of other nodes, such as a downloaded picture.
CButton* setUpSceneButton(CButton* button, const ButtonSpec& spec, ClickAction action);

/// Writes on each of the button's state nodes; in their middle unless the label's description gives a place.
void addCaption(CButton* button, std::string_view text, const LabelSpec& spec);
/// Puts `frames` with "a" on the normal node and with "b" on the pressed node, or with another pair of letters that
/// follow one another ("c" and "d").
void addCaptionFrames(CButton* button, const Texture& atlas, std::string_view frames, ax::Vec2 position,
                      char resting = 'a');

/// Clears the keyboard focus of the scene that the node stands in.
void clearFocusAround(const ax::Node* node);
/// Clears the keyboard focus only where it lies within the node, not in a dialog or panel that stands over it.
void clearFocusWithin(const ax::Node* node);

/// For a panel that starts to leave: the buttons and fields within it act on no more touches, but still take those
/// that land on them from what lies behind, and the keyboard focus passes them over; a press already held on one of
/// them comes to nothing when it is let go.
void stopInput(ax::Node& panel);

/// How long a dialog takes to fade in, and the entry of what opens without a slide or fade of its own.
constexpr float kOpeningSeconds = 0.3f;

/// For what opens over the scene (a dialog, page, panel, list or menu), the one way a held press is cancelled: a press
/// held elsewhere comes to nothing when it is let go. While it comes in, for that many seconds, it takes every press
/// that nothing in front of it takes and does nothing with it, as the rest of the double click that opened it; a
/// dialog, which blocks its own entry for as long as it runs, gives 0.
void openOver(ax::Node& opening, float entrySeconds);
/// The node takes every press that nothing in front of it takes, for that many seconds.
void takeNoPressFor(ax::Node& node, float seconds);
/// After what opened outside the game's window, such as a file chooser: the node takes the rest of the double click
/// that comes to the window once that has closed, which would otherwise open it again.
void takeRestOfDoubleClick(ax::Node& node);
