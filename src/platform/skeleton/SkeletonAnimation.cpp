/*
 * Ties a skeleton, its texture and the animations on its tracks together as a scene node. Each
 * update advances the track entries, which may call listeners, and then poses the skeleton from
 * the times they have reached. Drawing only reads the slots which that pose left behind. The
 * skeleton exists only once initWithData() has succeeded, and the other methods rely on it.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/skeleton/Atlas.h"

#include <cmath>

namespace spine {

SkeletonAnimation* SkeletonAnimation::createWithData(std::string_view json, std::string_view atlas,
                                                     ax::Texture2D* texture)
{
    // The node is handed to autorelease before it is set up, so the failure path needs no delete.
    auto* node = ax::autoreleased(new SkeletonAnimation);
    return node->initWithData(json, atlas, texture) ? node : nullptr;
}

// Defined here because the header only forward-declares Texture2D, which the texture_ member may
// need as a complete type.
SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithData(std::string_view json, std::string_view atlas, ax::Texture2D* texture)
{
    const std::optional<Atlas> regions = Atlas::parse(atlas);
    if (!regions) {
        ax::logWarning("damaged skeleton atlas");
        return false;
    }
    std::optional<SkeletonData> data = SkeletonData::parse(json, *regions);
    if (!data || !texture)
        return false;
    // The members are set only after every check has passed, so a failed call leaves the node as
    // it was.
    skeleton_ = std::make_shared<Skeleton>(std::move(*data));
    texture_ = texture;
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop)
{
    const ByName<Animation>& animations = skeleton_->getData().animations;
    const auto found = animations.find(name);
    if (found == animations.end()) {
        ax::logMissing("animation", name);
        return nullptr;
    }
    // The track is touched only after the name is found. Otherwise an unknown name could leave an
    // empty entry, which pose() would dereference.
    ax::RefPtr<TrackEntry>& entry = tracks_[track];
    // The old entry may still be held elsewhere, for instance by the copy of the tracks in
    // update(), so it is marked before the track lets go of it.
    if (entry)
        entry->replaced_ = true;
    // This pointer leads to the animation but shares ownership of the whole skeleton, so the entry
    // can outlive the node.
    entry = ax::makeRef<TrackEntry>(std::shared_ptr<const Animation>(skeleton_, &found->second), loop);
    // Posing at once shows the new animation without waiting for the next update.
    pose();
    return entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const
{
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.get();
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, EventListener listener)
{
    if (entry)
        entry->eventListener_ = std::move(listener);
}

void SkeletonAnimation::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt)
{
    // Listeners may drop the node, an entry or themselves, so each is held while it is in use.
    const ax::RefPtr<SkeletonAnimation> self = this;
    const CompleteListener onComplete = [this](TrackEntry* entry) {
        // The listener is copied before the call, since it may set another one and so destroy the
        // function that is running.
        if (const CompleteListener listener = completeListener_)
            listener(entry);
    };
    // The loop runs over a copy of the map, because a listener that calls setAnimation() changes
    // tracks_.
    for (const auto playing = tracks_; const auto& [track, entry] : playing)
        entry->advance(dt * timeScale_, onComplete);
    pose();
}

void SkeletonAnimation::pose()
{
    std::vector<Skeleton::Moment> moments;
    // The map is sorted by track number, which puts higher tracks later and so on top.
    for (const auto& [track, entry] : tracks_)
        moments.push_back({&entry->getAnimation(), entry->getTrackTime()});
    skeleton_->pose(moments);
}

void SkeletonAnimation::draw(ax::Renderer& renderer, const ax::AffineTransform& transform)
{
    const ax::Color3B tint = getDisplayedColor();
    for (const Skeleton::Slot& slot : skeleton_->getSlots()) {
        // The pose has clamped alpha to 0 to 1, so the product stays within a byte. Half of 255 is
        // 127.5 and rounds to 128.
        const auto opacity = static_cast<uint8_t>(std::lround(slot.alpha * getDisplayedOpacity()));
        if (!slot.attachment || opacity == 0)
            continue;
        const ax::BlendFunc blend = slot.data->additive ? ax::BlendFunc::ADDITIVE : ax::BlendFunc::ALPHA_PREMULTIPLIED;
        renderer.drawQuad(ax::Quad::of(slot.attachment->bounds, ax::Color4B(tint, opacity), slot.attachment->region),
                          transform * slot.transform, {.texture = texture_, .blend = blend});
    }
}

} // namespace spine
