// The profile's character page: the characters the member may use, three to a row, with a mark on the chosen one.

#include "app/App.h"
#include "app/WebReply.h"
#include "assets/Global.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/core/NumberText.h"
#include "member/DialogMemberConnect.h"
#include "net/HttpData.h"
#include "platform/engine/render/ClippingNode.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr Rect kTableArea{32, 0, 742, 578};
constexpr float kRowHeight = 234;
// Centres of the three places, 243 apart; grounds 204 wide leave a gap of 39 between them.
constexpr float kPlaceX[] = {128, 371, 614};
constexpr Size kIconSize{192, 192};
constexpr Size kGroundSize{204, 204};
constexpr float kReplySeconds = 3;

bool touches(const Node& node, Vec2 location)
{
    // Converting into the node's own space takes the scroll position and any scale into account,
    // so the plain content size can serve as the hit area.
    const Vec2 inside = node.convertToNodeSpace(location);
    return Rect(Vec2::ZERO, node.getContentSize()).containsPoint(inside);
}

// When this is off, the picture's entry still has its place in `roleRows_`, but `fillRoleRow`
// draws nothing there and so it cannot be touched.
bool offersUpload()
{
    return App::isEnabled(Feature::PictureUpload);
}

/// The entry of the member's own picture is never marked: each upload is a new choice.
void markIfChosen(Node& icon)
{
    const bool chosen = icon.getTag() == MemberState::roleId && icon.getTag() != App::kUploadedRoleId;
    // The child "frame" is itself the record of the mark, so repeated calls neither add a second
    // one nor remove one that is not there.
    Node* mark = icon.getChildByName("frame");
    if (mark && !chosen)
        mark->removeFromParent();
    else if (!mark && chosen)
        addSprite(&icon, atlasMisc, "roleselected",
                  {.position = (icon.getContentSize() / 2).toVec2(), .size = {212, 212}, .name = "frame"});
}

} // namespace

void DialogMemberConnect::pageRole(Node* page)
{
    // The rows must be complete before the list is made, since its callbacks read them.
    roleRows_.clear();
    for (size_t i = 0; const int roleId : MemberState::availableRoleIds) {
        // `i` has already moved on when the place is worked out, hence the -1. Four ids a, b, c, d
        // give {a, b, c} and {d, 0, 0}, and the picture then takes the first 0 after d. Three ids
        // fill their row, so the picture opens a second one.
        if (i++ % 3 == 0)
            roleRows_.push_back({});
        roleRows_.back()[(i - 1) % 3] = roleId;
    }
    // The member's own picture comes last, in a row of its own when the last one is full.
    if (roleRows_.empty() || roleRows_.back()[2] != 0)
        roleRows_.push_back({});
    *std::ranges::find(roleRows_.back(), 0) = App::kUploadedRoleId;
    roleTable_ =
        ListView::create(kTableArea.size, {.count = [this] { return roleRows_.size(); },
                                           .height = kRowHeight,
                                           .fill = [this](Node& row, size_t index) { fillRoleRow(row, index); },
                                           .onTouched = [this](Node& row, size_t) { onRoleTouched(row); }});
    roleTable_->setName("roletable");
    roleTable_->setPosition(kTableArea.origin);
    page->addChild(Global::clipScrollView(roleTable_));
}

void DialogMemberConnect::fillRoleRow(Node& row, size_t index)
{
    for (size_t place = 0; place < 3; ++place) {
        const int roleId = roleRows_[index][place];
        if (roleId == 0 || (roleId == App::kUploadedRoleId && !offersUpload()))
            continue;
        const Vec2 middle{kPlaceX[place], kRowHeight / 2};
        // The plate is placed by its lower left corner: around the first centre (128, 117) it
        // starts at (26, 15).
        addPlate(&row, {middle - Vec2(kGroundSize.width, kGroundSize.height) / 2, kGroundSize}, Color4B::BLACK, 5);
        // The ids are shown as they are, not normalised.
        Sprite* icon = addSprite(&row, atlasRole, fmt::format("icon{}", roleId),
                                 {.position = middle, .size = kIconSize, .name = "role"});
        // The tag carries the id to `markIfChosen`, `onRoleTouched` and `refreshRoleMarks`, so it
        // has to be set before the mark is decided.
        icon->setTag(roleId);
        markIfChosen(*icon);
    }
}

void DialogMemberConnect::onRoleTouched(Node& row)
{
    // The list slides out with the panel after Back, and can still be touched on the way.
    if (busy_ || !pageNode(Page::Role))
        return;
    // The row reports a touch as a whole; which character was meant is found by testing its
    // children named "role". A touch between them does nothing.
    const auto& icons = row.getChildren();
    const auto hit = std::ranges::find_if(icons, [&row](const Node* child) {
        return child->getName() == "role" && touches(*child, row.lastTouchLocation);
    });
    if (hit == icons.end())
        return;
    // Comes before the test for the current character, so that a member who already uses an own
    // picture can touch it again to choose another.
    if ((*hit)->getTag() == App::kUploadedRoleId) {
        acknowledgeInput();
        return uploadPicture();
    }
    if ((*hit)->getTag() == MemberState::roleId)
        return;
    acknowledgeInput();
    // Holds back further touches and the account page's send button until `onRoleResult`.
    busy_ = true;
    App::showSceneLoading();
    HttpData::setRole((*hit)->getTag(), replyTo(this, [this](const WebReply& reply) { onRoleResult(reply); }));
}

void DialogMemberConnect::onRoleResult(const WebReply& reply)
{
    const XmlNode* role = reply.succeeded() ? reply.root()->child("role") : nullptr;
    if (role) {
        // The id is taken from the reply and not from the touched icon. It must be stored before
        // the refresh calls, which read it from `MemberState`.
        MemberState::roleId = textToInt(role->text);
        refreshRole();
    } else if (!reply.succeeded()) {
        showToast(reply.msg().empty() ? localized("member_update_error") : reply.msg(), kReplySeconds,
                  ToastType::Failure);
    }
    // Runs after a failure too; the marks then simply come out as they were.
    refreshRoleMarks();
    busy_ = false;
    App::hideSceneLoading();
}

void DialogMemberConnect::refreshRoleMarks()
{
    // Null until the character page has been built.
    if (!roleTable_)
        return;
    // Reaches the rows that are in the container now; a row filled later gets its mark from
    // `fillRoleRow`.
    for (Node* row : roleTable_->getContainer()->getChildren()) {
        for (Node* child : row->getChildren()) {
            if (child->getName() == "role")
                markIfChosen(*child);
        }
    }
}
