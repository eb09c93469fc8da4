#pragma once

// The keyed values that an animation is made of.

#include <cstddef>
#include <string>
#include <vector>

namespace spine {

/// A cubic Bezier curve from (0, 0) to (1, 1) with the heights `first` and `second` at one and two thirds of the way.
/// Heights outside 0 to 1 overshoot.
struct Curve
{
    float first = 1.0f / 3;
    float second = 2.0f / 3;

    float at(float progress) const;
};

/// One number of a bone or slot over time. Two keys at one time make a jump.
struct Timeline
{
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha };

    struct Key
    {
        float time = 0;
        float value = 0;
        /// Shapes the way from the key before to this one.
        Curve curve;
    };

    Property property = Property::X;
    /// A slot for `Alpha`, else a bone.
    size_t target = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys;

    /// The first and the last value hold before and after the keys.
    float valueAt(float time) const;
};

/// What a slot shows over time. Before the first key it shows what it does in the setup pose.
struct AttachmentTimeline
{
    struct Key
    {
        float time = 0;
        /// Empty for nothing.
        std::string attachment;
    };

    size_t slot = 0;
    std::vector<Key> keys;

    /// Null before the first key.
    const std::string* attachmentAt(float time) const;
};

} // namespace spine
