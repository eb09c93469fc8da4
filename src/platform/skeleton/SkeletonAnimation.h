#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/scene/Node.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/TrackEntry.h"

#include <map>
#include <memory>

namespace ax {
class Texture2D;
}

namespace spine {

/// A node that draws a skeleton around its origin and plays its animations while it is in the running scene.
/// Listeners run during the frame's update; they may set another animation or remove the node.
class SkeletonAnimation : public ax::Node
{
public:
    /// In its setup pose, with no animation and no skin. Null when a text is damaged or there is no texture.
    static SkeletonAnimation* createWithData(std::string_view json, std::string_view atlas, ax::Texture2D* texture);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    bool initWithData(std::string_view json, std::string_view atlas, ax::Texture2D* texture);

    /// Replaces what the track plays; higher tracks are laid over lower ones. The last pose of an animation without
    /// loop stays. An unknown name is logged as missing, changes nothing and gives null.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    /// Null when the track has played nothing yet.
    TrackEntry* getCurrent(int track = 0) const;

    /// Of all tracks, on top of each entry's own.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    /// Called whenever an animation of any track ends, and at the end of each round of a loop.
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    /// Called for each event of that entry. Does nothing for a null entry.
    void setTrackEventListener(TrackEntry* entry, EventListener listener);

    /// See `Skeleton::setSkin`.
    bool setSkin(std::string_view name) { return skeleton_->setSkin(name); }
    const Skeleton& getSkeleton() const { return *skeleton_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(ax::Renderer& renderer, const ax::AffineTransform& transform) override;

private:
    void pose();

    /// Shared with the entries, whose animations lie in it.
    std::shared_ptr<Skeleton> skeleton_;
    ax::RefPtr<ax::Texture2D> texture_;
    std::map<int, ax::RefPtr<TrackEntry>> tracks_;
    CompleteListener completeListener_;
    float timeScale_ = 1;
};

} // namespace spine
