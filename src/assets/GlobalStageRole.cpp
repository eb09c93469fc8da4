// The player's own character on the stage of a menu.

#include "app/App.h"
#include "assets/Global.h"
#include "assets/SpineRole.h"
#include "assets/Texture.h"
#include "assets/UploadRole.h"
#include "platform/engine/base/RandomHelper.h"
#include "widgets/CButton.h"

using namespace ax;

namespace {

constexpr char kRole[] = "role";
constexpr char kTapArea[] = "roletap";
constexpr Size kTapAreaSize{374, 432};
constexpr int kTapsBeforeMood = 8;
constexpr const char* kMoods[] = {"Happy", "Cry", "Angry", "Surprise", "Nervous", "Pride", "Wait"};

// Ids from kUploadedRoleId upwards share the one uploaded figure, tagged 0; a built-in character
// carries its id as the tag.
Node* createRole(int roleId)
{
    if (roleId >= App::kUploadedRoleId) {
        UploadRole* role = UploadRole::create(&atlasUpload, App::getPictureUrl(0));
        role->setTag(0);
        return role;
    }
    SpineRole* role = SpineRole::create(roleId);
    if (!role)
        return nullptr;
    role->setTag(roleId);
    role->playAnimation("Normal", false);
    // Nothing is looped: whatever animation completes, Normal follows. That keeps the character
    // moving when idle and brings it back after a tap or a mood.
    role->setCompleteListener([role](spine::TrackEntry*) { role->playAnimation("Normal", false); });
    return role;
}

void play(Node* role, const std::string& mood)
{
    if (auto* builtIn = dynamic_cast<SpineRole*>(role))
        builtIn->playAnimation(mood, false);
    else if (auto* uploaded = dynamic_cast<UploadRole*>(role))
        uploaded->playAction(mood);
}

// Looks the character up at each tap, so the area holds no pointer to it and does nothing on a
// stage without one.
void onStageTapped(CButton* area)
{
    Node* role = area->getParent()->getChildByName(kRole);
    if (!role)
        return;
    // The character carries its own count. Counts 0 to 7 play "Tap", so the ninth tap finds 8,
    // plays a random mood and starts again at 0.
    const int taps = role->getUserValue().asInt();
    const bool hadEnough = taps >= kTapsBeforeMood;
    play(role, hadEnough ? kMoods[RandomHelper::randomIndex(std::size(kMoods))] : "Tap");
    role->setUserValue(Value(hadEnough ? 0 : taps + 1));
}

} // namespace

// Replaces the tap area but leaves an earlier character to the caller. The area is added even when
// the character could not be made and null is returned.
Node* Global::createStageRole(Node* stage, int roleId)
{
    const float middle = stage->getWidth() / 2;
    Node* role = createRole(App::normalizeRoleId(roleId));
    if (role) {
        role->setPosition(middle, 50);
        role->setUserValue(Value(0));
        stage->addChild(role, 0, kRole);
    }

    // A stage gets a new character with every change of role.
    stage->removeChildByName(kTapArea);
    CButton* area = CButton::createEmpty();
    area->setContentSize(kTapAreaSize);
    area->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    area->setPosition(middle, 20);
    area->onClick = onStageTapped;
    stage->addChild(area, 0, kTapArea);
    return role;
}
