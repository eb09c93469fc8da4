#include "member/DialogReset.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/RandomHelper.h"
#include "widgets/Buttons.h"
#include "widgets/EditBoxes.h"

using namespace ax;

namespace {

constexpr float kRowY = 300;
constexpr LabelSpec kNumber{.size = 70, .outline = kBlackOutline};
constexpr LabelSpec kSign{.size = 90, .color = {226, 176, 74, 255}, .outline = kBlackOutline};

} // namespace

DialogReset* DialogReset::createDialog(BaseScene* scene, Mode mode)
{
    return autoreleased(new DialogReset(scene, mode));
}

DialogReset::DialogReset(BaseScene* scene, Mode mode) : ResultDialog(scene), mode_(mode)
{
    setName("resetDialog");
}

DialogReset::Sum DialogReset::drawSum()
{
    // The units and the tens may be 0, the hundreds not.
    const int a0 = RandomHelper::random_int(0, 8);
    const int a1 = RandomHelper::random_int(0, 8);
    const int a2 = RandomHelper::random_int(1, 8);
    const int b0 = RandomHelper::random_int(0, 9 - a0);
    const int b1 = RandomHelper::random_int(0, 9 - a1);
    const int b2 = RandomHelper::random_int(1, 9 - a2);
    return {100 * a2 + 10 * a1 + a0, 100 * b2 + 10 * b1 + b0};
}

bool DialogReset::create()
{
    setBackground("dialog1.png");
    const float middle = getWidth() / 2;
    CButton* ok = addButton(this, okButtonAt({middle + 150, 70}), [this] { onButtonOK(); });
    addButton(this, cancelButtonAt({middle - 150, 70}), [this] { onButtonCancel(); });
    addLabel(this, localized("title_clearrecord"),
             {.size = 42, .outline = kBlackOutline, .position = {middle, 576}, .box = {760, 70}, .name = "title"});
    addLabel(this, localized("txt_resetgamerecord"),
             {.size = 40, .color = {30, 27, 26, 255}, .position = {middle, 450}, .box = {760, 150}, .name = "text"});
    addLabel(this, localized("txt_resetconfirm"),
             {.size = 30, .color = {30, 27, 26, 255}, .position = {middle, 215}, .box = {760, 50}});

    const Sum sum = drawSum();
    expected_ = intToString(sum.first + sum.second);
    addLabel(this, intToString(sum.first), kNumber.at({140, kRowY}).named("first"));
    addLabel(this, "+", kSign.at({250, kRowY}));
    addLabel(this, intToString(sum.second), kNumber.at({360, kRowY}).named("second"));
    addLabel(this, "＝", kSign.at({475, kRowY}));
    addPlate(this, {560, kRowY - 40, 200, 80}, {58, 21, 18, 255}, 12);
    answer_ = addEditBox(this, {.area = {560, kRowY - 40, 200, 80},
                                .fontSize = 58,
                                .color = Color4B::WHITE,
                                .align = TextHAlignment::CENTER,
                                .placeholder = "?",
                                .placeholderSize = 60,
                                .mode = ui::EditBox::InputMode::DECIMAL,
                                .name = "answer",
                                .focusOrder = 3});
    pressOnReturn(answer_, ok);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogReset::onButtonOK()
{
    clearFocus();
    if (!answer_ || answer_->getText() != expected_) {
        if (answer_)
            answer_->setText("");
        App::playSound(SOUNDID::WrongAnswer);
        return;
    }
    App::playSound(SOUNDID::Click);
    finish(DialogResult::Confirm);
}
