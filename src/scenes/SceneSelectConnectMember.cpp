// The way from the online menu into the member's profile. While the profile is open it shows the menu's stage, with
// the character on it, and the speech bubble and the menu's player card wait hidden.

#include "scenes/SceneSelectConnect.h"

#include "member/DialogMemberConnect.h"
#include "member/ProfileViews.h"
#include "widgets/Buttons.h"

using namespace ax;

namespace {

using Page = DialogMemberConnect::Page;

/// Beside the name frame.
constexpr Vec2 kChangePlace{700, 662};
/// The menu's player card, the prize button, the offer's badge and the referral claim, which the profile's title bar,
/// panel and stage would cut.
constexpr std::string_view kUnderProfile[] = {"avatarframe",    "nameframe",         "changerole",
                                              "actionregister", "purchaseoffericon", "referrer"};

/// Moves the node "stage" to another parent with its actions and children as they are.
void moveStage(Node& from, Node& to)
{
    const RefPtr<Node> stage = from.getChildByName("stage");
    if (!stage)
        return;
    stage->removeFromParentAndCleanup(false);
    to.addChild(stage);
}

void showSpeechBubble(Node& scene, bool shown)
{
    if (Node* bubble = scene.getChildByName("saydialog"))
        bubble->setVisible(shown);
}

} // namespace

// Each button's tag is the page of the profile that it opens.
void SceneSelectConnect::addMemberButtons(Node* avatarFrame, Node* nameFrame)
{
    const auto open = [this](CButton* sender) { onButtonMember(sender); };
    const Node* picture = avatarFrame->getChildByName("icon");
    addSceneButton(avatarFrame,
                   {.position = picture ? picture->getPosition() : avatarFrame->getCenter(),
                    .size = picture ? picture->getContentSize() : avatarFrame->getContentSize(),
                    .name = "avatarbutton",
                    .tag = static_cast<int>(Page::Role),
                    .focusOrder = 1},
                   open);
    addSceneButton(nameFrame,
                   {.position = nameFrame->getCenter(),
                    .size = nameFrame->getContentSize(),
                    .name = "namebutton",
                    .tag = static_cast<int>(Page::Info),
                    .focusOrder = 2},
                   open);
    addSceneButton(this,
                   {.frames = "btnchange",
                    .position = kChangePlace,
                    .scale = 0.8f,
                    .name = "changerole",
                    .tag = static_cast<int>(Page::Role),
                    .focusOrder = 4},
                   open);
}

void SceneSelectConnect::onButtonMember(CButton* sender)
{
    auto* dialog = DialogMemberConnect::createDialog(this, static_cast<Page>(sender->getTag()));
    dialog->show();
    if (!dialog->isShown())
        return;
    cover(kUnderProfile);
    dialog->onResult = [this](DialogMemberConnect* closing, DialogResult) {
        uncover();
        showSpeechBubble(*this, true);
        moveStage(*closing, *this);
    };
    showSpeechBubble(*this, false);
    moveStage(*this, *dialog);
}
