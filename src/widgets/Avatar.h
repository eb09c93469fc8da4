#pragma once

// How a player is pictured. A user id of 0 stands for the player at this machine.

#include "widgets/Sprites.h"

/// The character's icon or, for the character that wears it, the member's uploaded picture. The placement needs a size.
ax::Node* addAvatar(ax::Node* parent, int roleId, uint32_t userId, const Placement& placement);
ax::Node* addRoleIcon(ax::Node* parent, int roleId, const Placement& placement);
ax::Node* addUploadedPicture(ax::Node* parent, uint32_t userId, const Placement& placement);

/// Adds nothing for a level that has no badge.
void addLevelBadge(ax::Node* parent, int level, const Placement& placement);
