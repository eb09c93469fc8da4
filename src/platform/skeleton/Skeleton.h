#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace spine {

/// A skeleton in one pose: where its bones stand and what its slots show.
class Skeleton
{
public:
    struct Slot
    {
        const SlotData* data = nullptr;
        /// The name that the pose asks for, before the skin has its say.
        std::string_view wanted;
        /// Null when the slot shows nothing.
        const RegionAttachment* attachment = nullptr;
        float alpha = 1;
        /// From the slot's bone to the skeleton's origin.
        ax::AffineTransform transform;
    };

    /// An animation at one of its moments.
    struct Moment
    {
        const Animation* animation = nullptr;
        float time = 0;
    };

    explicit Skeleton(SkeletonData data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return data_; }
    /// In drawing order.
    const std::vector<Slot>& getSlots() const { return slots_; }

    /// Takes the setup pose and lays the moments over it in order.
    void pose(const std::vector<Moment>& moments);

    /// An empty name takes the skin off, which leaves the slots as they are. False for an unknown name.
    bool setSkin(std::string_view name);
    std::string_view getSkinName() const { return skin_ ? std::string_view(skin_->first) : std::string_view(); }

private:
    void apply(const Timeline& timeline, float time);
    void show(Slot& slot, std::string_view name) const;
    void placeSlots();

    const SkeletonData data_;
    std::vector<BonePose> bones_;
    std::vector<Slot> slots_;
    const ByName<Skin>::value_type* skin_ = nullptr;
};

} // namespace spine
