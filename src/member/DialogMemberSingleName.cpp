// The profile's nickname page.

#include "app/App.h"
#include "app/BaseScene.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Text.h"
#include "member/DialogMemberSingle.h"
#include "member/NicknameRule.h"
#include "widgets/Buttons.h"
#include "widgets/CScrollText.h"
#include "widgets/EditBoxes.h"

#include <algorithm>

using namespace ax;

namespace {

constexpr Color4B kNoteInk{96, 0, 3, 255};
constexpr LabelSpec kNote{
    .size = 20, .color = kNoteInk, .anchor = Vec2::ANCHOR_TOP_LEFT, .box = {680, 0}, .align = Align::TopLeft};

} // namespace

// Builds the page from top to bottom. The edit box shows the current name as its placeholder only,
// so its text starts out empty, and onButtonSend reads what was typed through nicknameBox_.
void DialogMemberSingle::pageNickname(Node* page)
{
    addSprite(page, atlasMisc, "membereditbg", {.position = {403, 420}});
    nicknameBox_ = addEditBox(page, {.area = {173, 398, 460, 44},
                                     .fontSize = 34,
                                     .placeholder = MemberState::account,
                                     .placeholderSize = 36,
                                     .name = "account",
                                     .focusOrder = 1});
    addLabel(page, localized("member_accpwd_newacc"),
             {.size = 36, .color = Color4B::BLACK, .position = {403, 490}, .box = {680, 50}});
    // The notes are anchored at their top left, so y is the top edge of the next one. Each note
    // moves it down by its real height plus a gap of 8: a note 40 high at 370 puts the next at
    // 322. A translation that wraps onto more lines therefore pushes the rest down instead of
    // running into them.
    float y = 370;
    for (const std::string_view note : {"member_accpwd_note1", "member_accpwd_note2", "member_accpwd_note6"}) {
        Label* label = addLabel(page, localized(note), kNote.at({63, y}));
        y -= label->getContentSize().height + 8;
    }
    pressOnReturn(nicknameBox_, addButton(page,
                                          {.atlas = &atlasLocale,
                                           .frames = "btnsend",
                                           .position = {403, 120},
                                           .name = "send",
                                           .focusOrder = 2,
                                           .feedback = false},
                                          [this] { onButtonSend(); }));
}

// Takes the typed name over in memory, in the profile and in the labels already on screen. A name
// of the wrong length changes nothing and leaves the page open for another try.
void DialogMemberSingle::onButtonSend()
{
    acknowledgeInput();
    if (!pageNode(Page::Nickname))
        return;
    const std::string typed = nicknameBox_ ? nicknameBox_->getText() : std::string();
    // The raw text is compared before it is cleaned, so retyping the current name ends here
    // without a sound or a toast.
    if (typed == MemberState::account)
        return;
    // The length is judged on the cleaned name, and that name, not the typed text, is what gets
    // stored and shown.
    const std::string name = cleanNickname(typed);
    if (!isNicknameLength(name)) {
        App::playSound(SOUNDID::Failure);
        showToast(localized("member_accpwd_accerr1"), 2, ToastType::Failure);
        return;
    }
    MemberState::account = name;
    ProfileSqlite::getInstance()->setString("Games_Nickname", name);
    ProfileSqlite::getInstance()->setBool("Games_Dirty", true);
    // The scene's own nickname is a CScrollText and the dialog's a Label, so each is looked up by
    // its own type. Either may be absent, and then the stored name is all that changes.
    if (BaseScene* scene = getScene()) {
        if (auto* shown = scene->getChildByName<CScrollText>("nicknamescene", true))
            shown->setString(name);
    }
    if (auto* shown = getChildByName<Label>("nickname", true))
        shown->setString(name);
    showToast(localized("member_update_success"), 3, ToastType::Success);
}
