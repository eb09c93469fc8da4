#pragma once

// A player's square picture: the icon of a built-in character, or the uploaded picture, which is downloaded.

namespace ax {
class Node;
}

ax::Node* makePlayerPicture(int roleId, int uploadRoleId, float side);
/// The same, cut to its square.
ax::Node* makeClippedPlayerPicture(int roleId, int uploadRoleId, float side);
