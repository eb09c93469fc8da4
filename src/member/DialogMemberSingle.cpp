#include "member/DialogMemberSingle.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "assets/Global.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

#include <algorithm>

using namespace ax;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kPanelShown{474, 0};
constexpr Vec2 kPanelHidden{1280, 0};
constexpr float kRoleSwapSeconds = 0.5f;
constexpr float kVanishedScale = 0.01f;
constexpr Size kMenuAvatarSize{95, 94};

enum RoleStep { Next = 1, Previous = 2 };

struct Tab
{
    std::string_view frame;
    DialogMemberSingle::Page page;
    float x;
};

constexpr Tab kTabs[] = {
    {"membersingletypea", DialogMemberSingle::Page::Info, 150},
    {"membersingletypeb", DialogMemberSingle::Page::Record, 403},
    {"membersingletypec", DialogMemberSingle::Page::Nickname, 656},
};
constexpr float kTabY = 602;

std::string tabName(DialogMemberSingle::Page page)
{
    return fmt::format("tab{}", static_cast<int>(page));
}

std::string pageName(DialogMemberSingle::Page page)
{
    return fmt::format("page{}", static_cast<int>(page));
}

/// The first node of that name below the root that is not within the excluded one.
Node* findOutside(Node* root, std::string_view name, const Node* excluded)
{
    for (Node* child : root->getChildren()) {
        if (child == excluded)
            continue;
        if (child->getName() == name)
            return child;
        if (Node* found = findOutside(child, name, excluded))
            return found;
    }
    return nullptr;
}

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
    addSprite(this, atlasMisc, "pagebg", {.position = {640, 720}, .anchor = Vec2::ANCHOR_MIDDLE_TOP, .z = 2});
    addButton(this,
              {.frames = "btnback", .position = {66, 666}, .name = "back", .focusOrder = 1, .z = 2, .feedback = false},
              [this] { onButtonClose(); });
    addLabel(this, localized("title_member"),
             {.size = 40, .outline = kBlackOutline, .position = {640, 672}, .box = {700, 60}, .z = 2});

    Sprite* panel = App::createSprite("other", "memberbg");
    addPlaced(this, panel, {.position = kPanelHidden, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "panel", .z = 1});
    panel->runAction(EaseSineOut::create(MoveTo::create(kSlideSeconds, kPanelShown)));
    addSprite(panel, atlasLocale, "membersingletypebg", {.position = {403, kTabY}});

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
    Node* panel = getChildByName("panel");
    for (int order = 2; const Tab& tab : kTabs) {
        const std::string selected = std::string(tab.frame) + "on";
        addButton(panel,
                  {.atlas = &atlasLocale,
                   .normal = tab.frame,
                   .pressed = selected,
                   .disabled = selected,
                   .position = {tab.x, kTabY},
                   .name = tabName(tab.page),
                   .focusOrder = order++,
                   .feedback = false},
                  [this, page = tab.page] { showPage(page); });
    }
}

void DialogMemberSingle::showPage(Page page)
{
    acknowledgeInput();
    page_ = page;
    Node* panel = getChildByName("panel");
    for (const Tab& tab : kTabs) {
        if (auto* button = panel->getChildByName<CButton>(tabName(tab.page)))
            button->setEnabled(tab.page != page);
        if (Node* shown = panel->getChildByName(pageName(tab.page)))
            shown->setVisible(tab.page == page);
    }
    if (panel->getChildByName(pageName(page)))
        return;
    Node* built = addPlaced(panel, Node::create(), {.anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = pageName(page)});
    if (page == Page::Info)
        pageInfo(built);
    else if (page == Page::Record)
        pageRecord(built);
    else
        pageNickname(built);
}

void DialogMemberSingle::onButtonClose()
{
    acknowledgeInput();
    Node* panel = getChildByName("panel");
    panel->stopAllActions();
    panel->runAction(Sequence::create(EaseSineIn::create(MoveTo::create(kSlideSeconds, kPanelHidden)),
                                      CallFunc::create([this] { finish(DialogResult::Cancel); })));
}

bool DialogMemberSingle::onMouseScroll(float, float y)
{
    if (recordTable_ && recordTable_->isVisible()) {
        const Vec2 offset = recordTable_->getContentOffset();
        recordTable_->setContentOffset({offset.x, offset.y + recordTable_->getViewSize().height * y / 3});
    }
    return false;
}

void DialogMemberSingle::onButtonRole(CButton* sender)
{
    acknowledgeInput();
    const std::vector<int>& roles = MemberState::availableRoleIds;
    if (roles.empty())
        return;
    const auto at = std::ranges::find(roles, MemberState::roleId);
    const int count = static_cast<int>(roles.size());
    const int index = static_cast<int>(at - roles.begin());
    const int next =
        sender->getTag() == Previous ? (index - 1 + count) % count : (at == roles.end() ? 0 : (index + 1) % count);
    const int roleId = roles[next];
    MemberState::roleId = roleId;
    ProfileSqlite::getInstance()->setInt("Games_Icon", roleId);
    replaceStageRole(roleId);
    replaceAvatars(roleId);
}

void DialogMemberSingle::replaceStageRole(int roleId)
{
    Node* stage = getChildByName("stage");
    if (!stage)
        return;
    if (Node* old = stage->getChildByName("role")) {
        old->setName("");
        old->runAction(Sequence::create(
            Spawn::create(ScaleTo::create(kRoleSwapSeconds, kVanishedScale), FadeOut::create(kRoleSwapSeconds)),
            RemoveSelf::create()));
    }
    if (Node* role = Global::createStageRole(stage, roleId)) {
        role->setScale(kVanishedScale);
        role->setOpacity(0);
        role->runAction(Spawn::create(EaseElasticOut::create(ScaleTo::create(kRoleSwapSeconds, 1), 0.3f),
                                      FadeIn::create(kRoleSwapSeconds)));
    }
}

// The menu's avatar is the role's own picture, without normalising: a character that has none shows a miss.
void DialogMemberSingle::replaceAvatars(int roleId)
{
    if (Node* page = getChildByName("panel")->getChildByName(pageName(Page::Info))) {
        if (auto* icon = page->getChildByName<Sprite>("icon", true)) {
            const Size size = icon->getContentSize() * icon->getScale();
            Sprite* replaced = atlasRole.createSprite(fmt::format("icon{}", App::normalizeRoleId(roleId)));
            addPlaced(icon->getParent(), replaced, {.position = icon->getPosition(), .size = size, .name = "icon"});
            icon->removeFromParent();
        }
    }
    BaseScene* scene = getScene();
    Node* icon = scene ? findOutside(scene, "icon", this) : nullptr;
    if (!icon)
        return;
    addSprite(icon->getParent(), atlasRole, fmt::format("icon{}", roleId),
              {.position = icon->getPosition(),
               .anchor = icon->getAnchorPoint(),
               .size = kMenuAvatarSize,
               .name = "icon",
               .z = icon->getLocalZOrder()});
    icon->removeFromParent();
}
