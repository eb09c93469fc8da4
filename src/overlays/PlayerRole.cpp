/*
 * Puts a character at an opponent's seat and plays its moods. setRole makes a node when there is
 * none or the role has changed, then places it by seat and role. The node is either a skeleton or
 * a cut-out of an uploaded picture, and setAction finds out which by its type. A skeleton idles by
 * itself: each end of the idle starts a short pause and a rewind, and each end of another mood
 * leads back to the idle.
 */
#include "overlays/PlayerRole.h"

#include "app/App.h"
#include "assets/SpineRole.h"
#include "assets/Texture.h"
#include "assets/UploadRole.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableTerms.h"

#include <algorithm>

namespace {

constexpr int kCharacterZ = 2;
// Lets a new mood cancel a rewind that is still waiting.
constexpr int kRewindActionTag = 1;
constexpr float kIdleSpeed = 0.5f;
constexpr float kIdlePauseSeconds = 1;

// In the order of ROLEACTION, which starts at 1: Cry is 3 and takes entry 2. The two must be
// changed together.
constexpr const char* kMoodNames[] = {"Normal", "Happy", "Cry", "Angry", "Surprise", "Nervous", "Pride", "Wait", "Tap"};

struct Stand
{
    ax::Vec2 position;
    float scale;
};

/// From the right seat on.
constexpr Stand kStands[] = {{{1190, 240}, 0.75f}, {{640, 380}, 0.65f}, {{90, 240}, 0.75f}};

/// Short characters are raised to see over the table.
struct Lift
{
    int roleId;
    float atSide;
    float opposite;
};

// A role listed here does not get the usual lift, so the zeros keep an uploaded picture where its
// stand is.
constexpr Lift kLifts[] = {{1, 80, 80},  {5, 80, 80},  {10, 50, 65}, {12, 30, 60}, {14, 80, 110},
                           {15, 80, 80}, {16, 80, 80}, {18, 20, 70}, {20, 60, 85}, {App::kUploadedRoleId, 0, 0}};
/// The table's far edge is higher than its sides, and would hide the mouth of all the others.
constexpr Lift kUsualLift{0, 0, 38};

// Moves the character from where it is, so the position must be set afresh before each call. Role
// 10 ends at y 380 + 65 = 445 at the top and at 240 + 50 = 290 at a side; an unlisted role is
// raised at the top alone, to 418.
void applyRoleOffset(ax::Node& character, int roleId, uint8_t seat)
{
    const Lift* own = std::ranges::find(kLifts, roleId, &Lift::roleId);
    const Lift& lift = own != std::end(kLifts) ? *own : kUsualLift;
    character.moveBy(0, seat == ViewSeat::Top ? lift.opposite : lift.atSide);
}

// The reference keeps the track entry alive through the pause.
void rewindAfterPause(SpineRole* character, const ax::RefPtr<spine::TrackEntry>& idle)
{
    auto* rewind = ax::Sequence::create(ax::DelayTime::create(kIdlePauseSeconds), [idle] { idle->setTrackTime(0); });
    rewind->setTag(kRewindActionTag);
    character->runAction(rewind);
}

const char* nameOf(ROLEACTION mood)
{
    return kMoodNames[static_cast<int>(mood) - static_cast<int>(ROLEACTION::Normal)];
}

void playMood(SpineRole* character, ROLEACTION mood)
{
    spine::TrackEntry* entry = character->playAnimation(nameOf(mood), false);
    if (!entry)
        return;
    // A waiting rewind belongs to the idle before this animation.
    character->stopActionByTag(kRewindActionTag);
    if (mood == ROLEACTION::Normal) {
        entry->setTimeScale(kIdleSpeed);
        character->setCompleteListener([character](spine::TrackEntry* idle) { rewindAfterPause(character, idle); });
    } else {
        character->setCompleteListener([character](spine::TrackEntry*) { playMood(character, ROLEACTION::Normal); });
    }
}

} // namespace

void PlayerRole::setRole(int roleId, uint8_t seat, int uploadRoleId)
{
    // Tested before anything is stored, since the seat indexes kStands.
    if (seat < ViewSeat::Right || seat > ViewSeat::Left)
        return;

    roleId = App::normalizeRoleId(roleId);
    // The upload id counts only for an uploaded role; for a built-in one a different id does not
    // rebuild the character.
    const bool same = roleId == roleId_ && (roleId != App::kUploadedRoleId || uploadRoleId == uploadRoleId_);
    roleId_ = roleId;
    uploadRoleId_ = uploadRoleId;
    if (!node_ || !same) {
        parent_->removeChild(node_);
        node_ = createCharacter();
        // With no node left, the next call tries again, even for the same role.
        if (!node_)
            return;
        node_->setVisible(visible_);
        parent_->addChild(node_, kCharacterZ);
    }

    const Stand& stand = kStands[seat - ViewSeat::Right];
    node_->setName("role" + std::to_string(seat));
    node_->setPosition(stand.position);
    node_->setScale(stand.scale);
    applyRoleOffset(*node_, roleId, seat);
}

ax::Node* PlayerRole::createCharacter() const
{
    if (roleId_ == App::kUploadedRoleId)
        return UploadRole::create(&atlasUpload, App::getPictureUrl(uploadRoleId_));
    SpineRole* character = SpineRole::create(roleId_);
    if (character)
        playMood(character, ROLEACTION::Normal);
    return character;
}

void PlayerRole::setAction(ROLEACTION mood)
{
    // Keeps nameOf within its table. Without a character both casts below fail and nothing is
    // played.
    if (mood < ROLEACTION::Normal || mood > ROLEACTION::Tap)
        return;
    if (auto* cutOut = dynamic_cast<UploadRole*>(node_))
        cutOut->playAction(nameOf(mood));
    else if (auto* character = dynamic_cast<SpineRole*>(node_))
        playMood(character, mood);
}

void PlayerRole::setVisible(bool visible)
{
    visible_ = visible;
    if (node_)
        node_->setVisible(visible);
}
