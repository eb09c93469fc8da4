#include "member/DialogMemberConnect.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/text/Label.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"
#include "widgets/pictures/CDownloadSprite.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr Size kMenuAvatarSize{95, 94};
constexpr Vec2 kMenuAvatarPlace{13, 14};

constexpr ProfileTab kTabs[] = {
    {"membertypea", static_cast<int>(DialogMemberConnect::Page::Info), 125},
    {"membertypeb", static_cast<int>(DialogMemberConnect::Page::Record), 311},
    {"membertyped", static_cast<int>(DialogMemberConnect::Page::Account), 497},
};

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
    addFrame();
    addTabs();
    requestMemberInfo();
    showPage(page_);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogMemberConnect::addFrame()
{
    addProfileFrame(*this, [this] { onButtonClose(); });
    Sprite* nameFrame = addSprite(this, atlasMisc, "nameframe", {.position = {237, 110}, .scale = 0.85f, .z = 100});
    addLabel(
        nameFrame, localized(fmt::format("nickname{}", MemberState::roleId)),
        {.size = 54, .outline = {{17, 24, 51, 255}, 2}, .position = {260, 56}, .box = {440, 70}, .name = "rolename"});
}

void DialogMemberConnect::addTabs()
{
    addProfileTabs(*getChildByName("panel"), kTabs, [this](int page) { showPage(static_cast<Page>(page)); });
}

Node* DialogMemberConnect::pageNode(Page page) const
{
    Node* panel = getChildByName("panel");
    return panel ? panel->getChildByName(fmt::format("page{}", static_cast<int>(page))) : nullptr;
}

void DialogMemberConnect::showPage(Page page)
{
    acknowledgeInput();
    page_ = page;
    Node* panel = getChildByName("panel");
    if (!panel)
        return;
    bool built = false;
    Node* shown = selectProfilePage(*panel, kTabs, static_cast<int>(page), built);
    if (built)
        return;
    if (page == Page::Info)
        pageInfo(shown);
    else if (page == Page::Record)
        pageRecord(shown);
    else
        pageAccPass(shown);
}

void DialogMemberConnect::onButtonClose()
{
    acknowledgeInput();
    if (Node* panel = getChildByName("panel"))
        slideProfileOut(*panel, [this] { finish(DialogResult::Cancel); });
}

bool DialogMemberConnect::onMouseScroll(float, float y)
{
    if (recordTable_ && page_ == Page::Record)
        scrollProfileTable(*recordTable_, y);
    return false;
}

/// The uploaded picture comes from the web; any other is a character of the atlas. The caller gives it its size.
Node* DialogMemberConnect::makeAvatar(Size size)
{
    if (MemberState::roleId < App::kUploadedRoleId)
        return atlasRole.createSprite(fmt::format("icon{}", App::normalizeRoleId(MemberState::roleId)));
    auto* picture = CDownloadSprite::create();
    picture->setContentSize(size);
    picture->startDownload(App::getPictureUrl(static_cast<unsigned>(MemberState::userId)), true,
                           CDownloadSprite::kHalfHour);
    return picture;
}

void DialogMemberConnect::refreshRole()
{
    swapStageRole(getChildByName("stage"), MemberState::roleId);
    if (auto* name = getChildByName<Label>("rolename", true))
        name->setString(localized(fmt::format("nickname{}", MemberState::roleId)));

    if (Node* page = pageNode(Page::Info)) {
        if (Node* icon = page->getChildByName("icon", true)) {
            const Size size = icon->getBoundingBox().size;
            addPlaced(icon->getParent(), makeAvatar(size),
                      {.position = icon->getPosition(), .anchor = Vec2::ANCHOR_MIDDLE, .size = size, .name = "icon"});
            icon->removeFromParent();
        }
    }
    BaseScene* scene = getScene();
    Node* icon = scene ? findOutside(scene, "icon", this) : nullptr;
    if (!icon)
        return;
    addPlaced(icon->getParent(), makeAvatar(kMenuAvatarSize),
              {.position = kMenuAvatarPlace,
               .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
               .size = kMenuAvatarSize,
               .name = "icon",
               .z = icon->getLocalZOrder()});
    icon->removeFromParent();
}
