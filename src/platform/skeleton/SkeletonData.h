#pragma once

// What a skeleton's files say: its bones, slots, pictures, skins and animations. docs/art.md describes the files.

#include "platform/engine/base/Geometry.h"
#include "platform/skeleton/Timeline.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spine {

class Atlas;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// A bone's place in its parent. Rotation is clockwise in degrees, as for nodes.
struct BonePose
{
    ax::Vec2 position;
    float rotation = 0;
    ax::Vec2 scale{1, 1};
};

struct BoneData
{
    std::string name;
    /// Always an earlier bone.
    std::optional<size_t> parent;
    BonePose setup;
};

/// A place on a bone that shows at most one attachment. Slots are drawn in order.
struct SlotData
{
    std::string name;
    size_t bone = 0;
    std::string attachment;
    float alpha = 1;
    /// Adds light to what lies behind it.
    bool additive = false;
};

struct RegionAttachment
{
    /// In the bone's space.
    ax::Rect bounds;
    /// In texture coordinates, from the top left.
    ax::Rect region;
};

/// Names the attachments that are shown in place of others.
using Skin = ByName<std::string>;

/// A named moment of an animation.
struct Event
{
    float time = 0;
    std::string name;
};

struct Animation
{
    std::string name;
    /// Above 0.
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    /// In order of time.
    std::vector<Event> events;
};

struct SkeletonData
{
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    ByName<RegionAttachment> attachments;
    ByName<Skin> skins;
    ByName<Animation> animations;

    /// Nothing, and a warning in the log, when the text is damaged or names something that is not there.
    static std::optional<SkeletonData> parse(std::string_view json, const Atlas& atlas);
};

} // namespace spine
