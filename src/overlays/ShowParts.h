#pragma once

// What the table's shows are put together from.

#include "platform/engine/base/Geometry.h"

#include <functional>
#include <string>

namespace ax {
class Node;
}
struct Placement;

inline constexpr ax::Vec2 kTableCenter{640, 360};

/// The name with the interface language's index behind it.
std::string inLanguage(std::string_view stem);
/// For pictures that both Chinese scripts share: the name with 2 behind it in English, and otherwise 0.
std::string inScript(std::string_view stem);

struct ShowAnimation
{
    std::string skeleton;
    std::string animation;
    float timeScale = 1;
    /// The event that the game waits for. It is reported exactly once, at the end if the animation lacks it.
    std::string awaitedEvent = "End";
};

using ShowListener = std::function<void(ax::Node* skeleton, const std::string& event)>;

/// A skeleton at the middle of the table that plays an animation once. Null when either of them is missing.
ax::Node* makeShowSkeleton(const ShowAnimation& show, ShowListener listener = {});

/// Particles that remove themselves when they are spent. Null, and nothing is added, for an empty or damaged text.
ax::Node* addParticles(ax::Node* parent, std::string_view plist, ax::Vec2 position, int z = 0);
/// The same behind the middle of a picture, turned at random.
void addBurstBehind(ax::Node* picture, std::string_view plist);
/// The text of a particle file; empty when it is missing.
std::string readParticles(const std::string& file);

/// A plate with a nickname, which scrolls when it is too wide.
void addNamePlate(ax::Node* parent, const std::string& nickname, const Placement& placement);
/// The player's avatar, cut to the placement's size.
void addPortrait(ax::Node* parent, int roleId, uint32_t uploadRoleId, const Placement& placement);
