/*
 * Works out what a skeleton looks like at given moments of its animations. Each pose starts again
 * from the setup values, lets the timelines change bones and slots, looks up attachments for the
 * slots whose wanted name changed, and last turns the bones into transforms for the slots. Nothing
 * adds up from one pose to the next; only the skin and the attachments already looked up carry
 * over.
 */
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace spine {
namespace {

ax::AffineTransform toParent(const BonePose& bone)
{
    const float cosine = std::cos(ax::toRadians(bone.rotation));
    const float sine = std::sin(ax::toRadians(bone.rotation));
    // At 90 degrees and scale 1 the first four values are 0, -1, 1, 0.
    return {cosine * bone.scale.x, -sine * bone.scale.x, sine * bone.scale.y,
            cosine * bone.scale.y, bone.position.x,      bone.position.y};
}

} // namespace

Skeleton::Skeleton(SkeletonData data) : data_(std::move(data)), bones_(data_.bones.size())
{
    // The slots point into data_, which stays valid because it is const and a Skeleton cannot be
    // copied.
    for (const SlotData& slot : data_.slots)
        slots_.emplace_back().data = &slot;
    pose({});
}

void Skeleton::pose(const std::vector<Moment>& moments)
{
    std::ranges::transform(data_.bones, bones_.begin(), &BoneData::setup);
    std::vector<std::string_view> wanted;
    wanted.reserve(slots_.size());
    for (Slot& slot : slots_) {
        slot.alpha = slot.data->alpha;
        wanted.push_back(slot.data->attachment);
    }

    // For attachments and alpha the last moment that sets them wins, while bone changes from
    // several moments combine.
    for (const auto& [animation, time] : moments) {
        for (const Timeline& timeline : animation->timelines)
            apply(timeline, time);
        for (const AttachmentTimeline& timeline : animation->attachmentTimelines) {
            if (const std::string* name = timeline.attachmentAt(time))
                wanted[timeline.slot] = *name;
        }
    }

    // An unchanged name keeps its attachment without a new lookup, which is why setSkin() has to
    // refresh the slots itself.
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (wanted[i] != slots_[i].wanted)
            show(slots_[i], wanted[i]);
    }
    placeSlots();
}

bool Skeleton::setSkin(std::string_view name)
{
    if (name.empty()) {
        skin_ = nullptr;
        return true;
    }
    const auto found = data_.skins.find(name);
    if (found == data_.skins.end())
        return false;
    skin_ = &*found;
    for (Slot& slot : slots_)
        show(slot, slot.wanted);
    return true;
}

// Bone values are relative to the setup pose, and alpha is absolute. A setup rotation of 10 with
// timelines giving 5 and 20 ends at 35, and a setup scale of 2 with a value of 1.5 ends at 3.
void Skeleton::apply(const Timeline& timeline, float time)
{
    const float value = timeline.valueAt(time);
    switch (timeline.property) {
    case Timeline::Property::X:
        bones_[timeline.target].position.x += value;
        break;
    case Timeline::Property::Y:
        bones_[timeline.target].position.y += value;
        break;
    case Timeline::Property::Rotation:
        bones_[timeline.target].rotation += value;
        break;
    case Timeline::Property::ScaleX:
        bones_[timeline.target].scale.x *= value;
        break;
    case Timeline::Property::ScaleY:
        bones_[timeline.target].scale.y *= value;
        break;
    case Timeline::Property::Alpha:
        slots_[timeline.target].alpha = value;
        break;
    }
}

void Skeleton::show(Slot& slot, std::string_view name) const
{
    // The name from before the skin is kept, so that another skin can be applied to it later.
    slot.wanted = name;
    if (skin_) {
        if (const auto replaced = skin_->second.find(name); replaced != skin_->second.end())
            name = replaced->second;
    }
    // A replacement is not itself replaced again. A name without an attachment, such as the empty
    // one, clears the slot.
    const auto found = data_.attachments.find(name);
    slot.attachment = found == data_.attachments.end() ? nullptr : &found->second;
}

void Skeleton::placeSlots()
{
    std::vector<ax::AffineTransform> toOrigin(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const std::optional<size_t> parent = data_.bones[i].parent;
        // Parents come before their children in the list, so the parent's transform is ready. The
        // bone's own transform applies first, then its parent's.
        toOrigin[i] = parent ? toOrigin[*parent] * toParent(bones_[i]) : toParent(bones_[i]);
    }
    for (Slot& slot : slots_) {
        slot.transform = toOrigin[slot.data->bone];
        slot.alpha = std::clamp(slot.alpha, 0.0f, 1.0f);
    }
}

} // namespace spine
