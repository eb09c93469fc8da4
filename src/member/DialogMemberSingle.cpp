/*
 * Builds the offline profile's panel with its tabs and arrows, and changes the character in place.
 * `create` adds the frame before the tabs, because `addTabs` needs the node "panel" to be there.
 * `showPage` has a page filled on its first visit and merely selected afterwards. The arrows lead
 * to `onButtonRole`, which steps through the available characters, stores the new id and swaps the
 * pictures inside and outside the dialog. Closing slides the panel out and finishes afterwards, so
 * the handlers that need the panel check that it is still there.
 */
#include "member/DialogMemberSingle.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "member/ProfileViews.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

#include <algorithm>

using namespace ax;

namespace {

constexpr Size kMenuAvatarSize{95, 94};

// Tags of the two arrow buttons, which share one handler; `onButtonRole` reads the direction from
// them.
enum RoleStep { Next = 1, Previous = 2 };

/// The back button, then the tabs, then the arrows.
constexpr int kBackFocusOrder = 1;

// Each tab carries its page's number, which `addTabs` casts back to `Page` and `pageNode` uses in
// the node name, so the values must match the enum.
constexpr ProfileTab kTabs[] = {
    {"membersingletypea", static_cast<int>(DialogMemberSingle::Page::Info), 150},
    {"membersingletypeb", static_cast<int>(DialogMemberSingle::Page::Record), 403},
    {"membersingletypec", static_cast<int>(DialogMemberSingle::Page::Nickname), 656},
};

} // namespace

DialogMemberSingle* DialogMemberSingle::createDialog(BaseScene* scene, Page page)
{
    return autoreleased(new DialogMemberSingle(scene, page));
}

DialogMemberSingle::DialogMemberSingle(BaseScene* scene, Page page) : ResultDialog(scene), page_(page)
{
    setName("memberSingle");
}

bool DialogMemberSingle::create()
{
    fillScreen();
    addFrame();
    addTabs();
    showPage(page_);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogMemberSingle::addFrame()
{
    addProfileFrame(*this, kBackFocusOrder, [this] { onButtonClose(); });
    // "prev" is "next" mirrored.
    const ButtonSpec arrow{
        .frames = "arrow", .position = {410, 250}, .name = "next", .tag = Next, .focusOrder = 5, .z = 3};
    addButton(this, arrow, [this](CButton* sender) { onButtonRole(sender); });
    CButton* previous = addButton(
        this, {.frames = "arrow", .position = {30, 250}, .name = "prev", .tag = Previous, .focusOrder = 6, .z = 3},
        [this](CButton* sender) { onButtonRole(sender); });
    previous->setScaleX(-1);
}

void DialogMemberSingle::addTabs()
{
    // The back button has 1, so the three tabs start at 2 and take up to 4; the arrows follow with
    // the fixed orders 5 and 6. A further tab would need those moved.
    addProfileTabs(*getChildByName("panel"), kTabs, kBackFocusOrder + 1,
                   [this](int page) { showPage(static_cast<Page>(page)); });
}

void DialogMemberSingle::showPage(Page page)
{
    acknowledgeInput();
    page_ = page;
    Node* panel = this->panel();
    if (!panel)
        return;
    // Set when the page already exists. Returning then keeps its content, such as typed text, and
    // avoids adding every child a second time.
    bool built = false;
    Node* shown = selectProfilePage(*panel, kTabs, static_cast<int>(page), built);
    if (built)
        return;
    if (page == Page::Info)
        pageInfo(shown);
    else if (page == Page::Record)
        pageRecord(shown);
    else
        pageNickname(shown);
}

// Null in two cases: the panel has gone, or the page has not been visited yet.
Node* DialogMemberSingle::pageNode(Page page) const
{
    Node* shown = panel();
    return shown ? shown->getChildByName(fmt::format("page{}", static_cast<int>(page))) : nullptr;
}

void DialogMemberSingle::onButtonClose()
{
    acknowledgeInput();
    // The result is reported only when the slide has ended. A second press in between finds no
    // panel and does nothing.
    if (Node* panel = this->panel())
        slideProfileOut(*panel, [this] { finish(DialogResult::Cancel); });
}

bool DialogMemberSingle::onMouseScroll(float, float y)
{
    // The table is null until the statistics page has been built.
    if (recordTable_ && recordTable_->isVisible())
        scrollProfileTable(*recordTable_, y);
    return false;
}

void DialogMemberSingle::onButtonRole(CButton* sender)
{
    acknowledgeInput();
    const std::vector<int>& roles = MemberState::availableRoleIds;
    if (roles.empty() || !panel())
        return;
    const auto at = std::ranges::find(roles, MemberState::roleId);
    const int count = static_cast<int>(roles.size());
    const int index = static_cast<int>(at - roles.begin());
    // Both directions wrap: of three roles, back from 0 gives (0 - 1 + 3) % 3 = 2, and on from 2
    // gives 0. A current role that is not in the list has index 3: back then gives 2, the last,
    // while going on needs its own case, as (3 + 1) % 3 would skip the first.
    const int next =
        sender->getTag() == Previous ? (index - 1 + count) % count : (at == roles.end() ? 0 : (index + 1) % count);
    const int roleId = roles[next];
    MemberState::roleId = roleId;
    // Kept in the profile store as well as in `MemberState`, which holds it for the running
    // program.
    ProfileSqlite::getInstance()->setInt("Games_Icon", roleId);
    swapStageRole(getChildByName("stage"), roleId);
    replaceAvatars(roleId);
}

// The menu's avatar is the role's own picture, without normalising: a character that has none shows a miss.
void DialogMemberSingle::replaceAvatars(int roleId)
{
    if (Node* page = pageNode(Page::Info)) {
        if (auto* icon = page->getChildByName<Sprite>("icon", true)) {
            // The size on screen, not the image's own, so that a replacement of other dimensions
            // fills the same space.
            const Size size = icon->getContentSize() * icon->getScale();
            Sprite* replaced = atlasRole.createSprite(fmt::format("icon{}", App::normalizeRoleId(roleId)));
            // Added while the old icon still exists, since its parent and position are read from
            // it. The name is reused so that the next change finds the new icon.
            addPlaced(icon->getParent(), replaced, {.position = icon->getPosition(), .size = size, .name = "icon"});
            icon->removeFromParent();
        }
    }
    BaseScene* scene = getScene();
    // The search leaves out this dialog because the information page's avatar is called "icon"
    // too.
    Node* icon = scene ? findOutside(scene, "icon", this) : nullptr;
    if (!icon)
        return;
    // Takes place, anchor and drawing order from the old avatar, but a fixed size.
    addSprite(icon->getParent(), atlasRole, fmt::format("icon{}", roleId),
              {.position = icon->getPosition(),
               .anchor = icon->getAnchorPoint(),
               .size = kMenuAvatarSize,
               .name = "icon",
               .z = icon->getLocalZOrder()});
    // Removed last, because removal may free the node that the new sprite was just copied from.
    icon->removeFromParent();
}
