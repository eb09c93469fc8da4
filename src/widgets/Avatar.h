#pragma once

// How a player is pictured. A user id of 0 stands for the player at this machine.

#include "widgets/Sprites.h"

/// The character's icon or, for the character that wears it, the member's uploaded picture. The placement needs a size.
ax::Node* addAvatar(ax::Node* parent, int roleId, uint32_t userId, const Placement& placement);
ax::Node* addRoleIcon(ax::Node* parent, int roleId, const Placement& placement);
ax::Node* addUploadedPicture(ax::Node* parent, uint32_t userId, const Placement& placement);

/// Another player in a list or on a card: online, a member's uploaded picture; offline, where there are no uploaded
/// pictures, such a player is shown as one of the built-in characters. An id that stands for no character gets the
/// plain icon.
ax::Node* addOtherPlayer(ax::Node* parent, int roleId, uint32_t userId, bool online, const Placement& placement);

/// Adds nothing for a level that has no badge.
void addLevelBadge(ax::Node* parent, int level, const Placement& placement);
