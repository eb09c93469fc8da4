#pragma once

// What a log-in makes of `MemberState`.

#include <string_view>

/// Takes the member's values and the remote settings from an accepted reply. False when it holds no log-in key.
bool readLoginReply(std::string_view body);

/// Rebuilds `MemberState::availableRoleIds` from the free characters and the member's extra ones.
void refreshRoleList();
