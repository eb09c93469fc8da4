/*
 * Shows the member's own profile as four tabbed pages in a sliding panel, with the character's
 * name and a button to change it. Tabs and buttons all go through `showPage`, which selects a page
 * and fills it when it is not built yet. Nodes are found by name rather than kept, so "panel",
 * "rolename" and "icon" must match wherever they are set and sought. After a change of character,
 * `refreshRole` brings the stage, the name and the avatars into line with `MemberState::roleId`.
 */
#include "member/DialogMemberConnect.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/text/Label.h"
#include "widgets/Avatar.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

using namespace ax;

namespace {

// The middle value is the `Page` as a number, the same number that `showPage` selects by and
// `pageNode` puts into a node's name.
constexpr ProfileTab kTabs[] = {
    {"membertypea", static_cast<int>(DialogMemberConnect::Page::Info), 125},
    {"membertypeb", static_cast<int>(DialogMemberConnect::Page::Record), 311},
    {"membertypec", static_cast<int>(DialogMemberConnect::Page::Role), 497},
    {"membertyped", static_cast<int>(DialogMemberConnect::Page::Account), 683},
};

/// The keys come to the character's button first, then to the back button and the tabs.
constexpr int kChangeFocusOrder = 1;
constexpr int kBackFocusOrder = 2;

uint32_t ownUserId()
{
    return static_cast<uint32_t>(MemberState::userId);
}

} // namespace

DialogMemberConnect* DialogMemberConnect::createDialog(BaseScene* scene, Page page)
{
    return autoreleased(new DialogMemberConnect(scene, page));
}

DialogMemberConnect::DialogMemberConnect(BaseScene* scene, Page page) : ResultDialog(scene), page_(page)
{
    setName("memberConnect");
}

bool DialogMemberConnect::create()
{
    fillScreen();
    // The frame goes in before the tabs, because `addTabs` dereferences the "panel" child without
    // testing it.
    addFrame();
    addTabs();
    requestMemberInfo();
    showPage(page_);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogMemberConnect::addFrame()
{
    addProfileFrame(*this, kBackFocusOrder, [this] { onButtonClose(); });
    Sprite* nameFrame = addSprite(this, atlasMisc, "nameframe", {.position = {237, 110}, .scale = 0.85f, .z = 100});
    // The language key carries the character's number, so role 3 reads "nickname3". `refreshRole`
    // finds this label as "rolename" and sets it by the same key.
    addLabel(
        nameFrame, localized(fmt::format("nickname{}", MemberState::roleId)),
        {.size = 54, .outline = {{17, 24, 51, 255}, 2}, .position = {225, 56}, .box = {380, 70}, .name = "rolename"});
    addButton(nameFrame,
              {.frames = "btnchange",
               .position = {462, 56},
               .scale = 0.8f,
               .name = "change",
               .focusOrder = kChangeFocusOrder},
              [this] { showPage(Page::Role); });
}

void DialogMemberConnect::addTabs()
{
    // The tabs take their focus orders from 3 on, behind the character's button and the back
    // button.
    addProfileTabs(*getChildByName("panel"), kTabs, kBackFocusOrder + 1,
                   [this](int page) { showPage(static_cast<Page>(page)); });
}

Node* DialogMemberConnect::pageNode(Page page) const
{
    Node* panel = getChildByName("panel");
    // Null while there is no panel or the page has not been built, so callers must test the
    // result.
    return panel ? panel->getChildByName(fmt::format("page{}", static_cast<int>(page))) : nullptr;
}

void DialogMemberConnect::showPage(Page page)
{
    acknowledgeInput();
    // Set before the panel is looked for, as `onMouseScroll` goes by it to choose the table.
    page_ = page;
    Node* panel = getChildByName("panel");
    if (!panel)
        return;
    bool built = false;
    Node* shown = selectProfilePage(*panel, kTabs, static_cast<int>(page), built);
    // A page that was built earlier is only shown again; filling it twice would double its
    // contents.
    if (built)
        return;
    if (page == Page::Info)
        pageInfo(shown);
    else if (page == Page::Record)
        pageRecord(shown);
    else if (page == Page::Role)
        pageRole(shown);
    else
        pageAccPass(shown);
}

void DialogMemberConnect::onButtonClose()
{
    acknowledgeInput();
    // The dialog finishes in the callback given to the slide, not here, so code after this call
    // still runs with the dialog open.
    if (Node* panel = getChildByName("panel"))
        slideProfileOut(*panel, [this] { finish(DialogResult::Cancel); });
}

bool DialogMemberConnect::onMouseScroll(float, float y)
{
    // A table scrolls only while its own page is in front, since the other page's table may exist
    // as well. The result is false whether or not anything scrolled.
    if (recordTable_ && page_ == Page::Record)
        scrollProfileTable(*recordTable_, y);
    else if (roleTable_ && page_ == Page::Role)
        scrollProfileTable(*roleTable_, y);
    return false;
}

void DialogMemberConnect::refreshRole()
{
    // The menu takes its stage back when the profile closes, which may be before a reply comes.
    Node* stage = getChildByName("stage");
    // The dialog's own child is preferred; the scene is searched only when the stage is no longer
    // here.
    if (BaseScene* scene = getScene(); !stage && scene)
        stage = scene->getChildByName("stage");
    swapStageRole(stage, MemberState::roleId);
    if (auto* name = getChildByName<Label>("rolename", true))
        name->setString(localized(fmt::format("nickname{}", MemberState::roleId)));

    // The page is missing until its tab has been opened, and then there is no avatar on it to
    // replace.
    if (Node* page = pageNode(Page::Info))
        replaceAvatar(page->getChildByName("icon", true));
    // The avatar of the scene's own card comes before this dialog.
    if (BaseScene* scene = getScene())
        replaceAvatar(findOutside(scene, "icon", this));
}

void DialogMemberConnect::replaceAvatar(Node* icon)
{
    if (!icon)
        return;
    // The new avatar copies the old one's place, size and depth, and its name as well, so that the
    // next refresh finds it again.
    addAvatar(icon->getParent(), MemberState::roleId, ownUserId(),
              {.position = icon->getPosition(),
               .anchor = icon->getAnchorPoint(),
               .size = icon->getContentSize(),
               .scale = icon->getScale(),
               .name = "icon",
               .z = icon->getLocalZOrder()});
    // Removed last: the node may be freed here, and its parent and placement had to be read first.
    icon->removeFromParent();
}
