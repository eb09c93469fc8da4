#pragma once

// How long the offline player's nickname may be. A Chinese character counts as one, as any other.

#include <string_view>

/// From 4 to 12 characters.
bool isNicknameLength(std::string_view name);
