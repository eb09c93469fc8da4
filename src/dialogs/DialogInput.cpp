/*
 * Builds a dialog with one edit box, an OK and a cancel button, and reports the answer through
 * finish. The constructor just stores the title and the first text, because the box that takes
 * that text is not there until create has run. onButtonOK then reads the text back from the box.
 */
#include "dialogs/DialogInput.h"

#include "app/App.h"
#include "widgets/Buttons.h"
#include "widgets/EditBoxes.h"

namespace {

// The buttons hang below the field's frame.
constexpr ax::Vec2 kOkPlace{587, -56};
constexpr ax::Vec2 kCancelPlace{255, -56};
constexpr float kTitleY = 160;

// The title stands on the dimmed scene itself, whatever that shows behind it.
constexpr LabelSpec kTitle{.size = 50,
                           .outline = {ax::Color4B::BLACK, 3},
                           .shadow = {{0, 0, 0, 160}, {3, -3}},
                           .italic = true,
                           .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM,
                           .box = {1000, 200},
                           .align = Align::Bottom,
                           .name = "title"};

} // namespace

DialogInput* DialogInput::createDialog(BaseScene* scene, const std::string& title, const std::string& text)
{
    return ax::autoreleased(new DialogInput(scene, title, text));
}

DialogInput::DialogInput(BaseScene* scene, const std::string& title, const std::string& text)
    : ResultDialog(scene), title_(title), initialText_(text)
{
    setName("inputDialog");
}

bool DialogInput::create()
{
    setBackground("inputbg.png");
    CButton* ok = addButton(this, okButtonAt(kOkPlace), [this] { onButtonOK(); });
    addButton(this, cancelButtonAt(kCancelPlace), [this] { onButtonCancel(); });
    // The area covers x 70 to 750 and y 45 to 91 (45 + 46), so the title, whose bottom edge is at
    // 160, stays clear above it.
    input_ = addEditBox(this, {.area = {70, 45, 680, 46},
                               .fontSize = 36,
                               .align = ax::TextHAlignment::CENTER,
                               .text = initialText_,
                               .placeholderSize = 40,
                               .name = "input",
                               .focusOrder = 3});
    pressOnReturn(input_, ok);
    // With an empty title there is no child named "title".
    if (!title_.empty())
        addLabel(this, title_, kTitle.at({getWidth() / 2, kTitleY}));
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

// Reads input_ unchecked, so it must not run before create. An empty text is confirmed like any
// other.
void DialogInput::onButtonOK()
{
    acknowledgeInput();
    finish(DialogResult::Confirm, input_->getText());
}
