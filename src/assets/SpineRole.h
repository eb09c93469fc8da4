#pragma once

#include "platform/skeleton/SkeletonAnimation.h"

/// A built-in character, with its origin between its feet. Its animations are the moods "Normal", "Happy", "Cry",
/// "Angry", "Surprise", "Nervous", "Pride", "Wait" and "Tap".
class SpineRole : public spine::SkeletonAnimation
{
public:
    /// Takes a normalised id. Null when the role's files are missing or damaged.
    static SpineRole* create(int roleId);

    /// Plays on track 0. Null, and nothing changes, when the role has no such animation.
    spine::TrackEntry* playAnimation(const std::string& name, bool loop);

    int getRoleId() const { return roleId_; }

private:
    explicit SpineRole(int roleId) : roleId_(roleId) {}

    int roleId_;
};
